#pragma once
// What every table record does: read itself from a text table or the binary form, and write
// itself back in the record's own column order.
#include <string>

class TabFile;
class BinaryReaderTabFile;
class BinaryWriterTabFile;
class TxtWriterTabFile;

class ITabItem
{
  public:
    virtual ~ITabItem() = default;
    virtual bool ReadItem(TabFile& tabFile) = 0;
    virtual bool ReadItem(BinaryReaderTabFile& reader) = 0;
    virtual void WriteItem(BinaryWriterTabFile& writer) const = 0;
    // The record as a text line: every field followed by a TAB.
    virtual std::string WriteItem(TxtWriterTabFile& writer) const = 0;

    // Lets records compare field by field with a defaulted ==.
    bool operator==(const ITabItem&) const = default;
};

template <typename TKey1> class ITabItemWith1Key
{
  public:
    virtual ~ITabItemWith1Key() = default;
    virtual TKey1 GetKey1() const = 0;

    bool operator==(const ITabItemWith1Key&) const = default;
};

template <typename TKey2> class ITabItemWith2Key
{
  public:
    virtual ~ITabItemWith2Key() = default;
    virtual TKey2 GetKey2() const = 0;

    bool operator==(const ITabItemWith2Key&) const = default;
};
