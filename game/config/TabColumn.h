#pragma once
// The columns of a table record as the tools and the validator see them: name and cell type.
#include <cstdint>
#include <string>
#include <type_traits>

// The four cell types of the tables.
enum class TabFieldKind
{
    Int,
    UInt,
    Float,
    String,
};

template <typename TValue> constexpr TabFieldKind TabFieldKindOf()
{
    if constexpr (std::is_same_v<TValue, int32_t>)
    {
        return TabFieldKind::Int;
    }
    else if constexpr (std::is_same_v<TValue, uint32_t>)
    {
        return TabFieldKind::UInt;
    }
    else if constexpr (std::is_same_v<TValue, float>)
    {
        return TabFieldKind::Float;
    }
    else
    {
        static_assert(std::is_same_v<TValue, std::string>,
                      "a table field is int32_t, uint32_t, float or string");
        return TabFieldKind::String;
    }
}

// A column as the tools see it, without the record's type.
struct TabColumn
{
    std::string name;
    TabFieldKind kind = TabFieldKind::Int;
    bool operator==(const TabColumn&) const = default;
};

// "int", "uint", "float" or "string".
constexpr const char* TabFieldKindName(TabFieldKind kind)
{
    switch (kind)
    {
    case TabFieldKind::Int:
        return "int";
    case TabFieldKind::UInt:
        return "uint";
    case TabFieldKind::Float:
        return "float";
    case TabFieldKind::String:
        return "string";
    }
    return "";
}
