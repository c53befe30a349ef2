#pragma once
// One tab-separated table held in memory: a title line of column names, then one line per record.
// Lines end with CR LF only (a lone LF or CR stays in the cell), empty lines are dropped, cells are
// split on TAB with no quoting. Getters convert the current record's cells and answer 0, 0.0 or
// null for a bad cell, logging where it was, so that a broken table never stops loading.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TabFile
{
  public:
    TabFile(std::string strFileName, std::string_view strContent);

    const std::string& FileName() const { return m_fileName; }
    const std::vector<std::string>& Title() const { return m_title; }
    const std::vector<std::vector<std::string>>& Body() const { return m_body; }
    int Count() const { return static_cast<int>(m_body.size()); }
    int CurrentLine() const { return m_currentLine; }

    void Begin() { m_currentLine = -1; }
    // Moves to the next record; false once past the last one.
    bool Next();
    const std::vector<std::string>& GetTitle() const { return m_title; }

    // First column of that name, or -1.
    int ColumnIndex(std::string_view strColName) const;

    // A missing column answers the default silently; a bad cell logs and answers the default.
    template <typename T> T Get(std::string_view strColName)
    {
        int index = ColumnIndex(strColName);
        if (index < 0)
        {
            return T{};
        }
        return Get<T>(index);
    }
    template <typename T> T Get(int nColIndex);
    // Get<std::string>(name) into a field in place, without a temporary text.
    void GetInto(std::string_view strColName, std::string& out);

    // The cell, or nullptr (null) with a wrong-index log line.
    const std::string* getValueString(int nColIndex);
    const std::string* GetString(std::string_view name) { return getValueString(ColumnIndex(name)); }

    int32_t GetInt32(int nColIndex);
    uint32_t GetUInt32(int nColIndex);
    double GetDouble(int nColIndex);
    float GetFloat(int nColIndex) { return static_cast<float>(GetDouble(nColIndex)); }
    int32_t GetInt32(std::string_view name) { return GetInt32(ColumnIndex(name)); }
    uint32_t GetUInt32(std::string_view name) { return GetUInt32(ColumnIndex(name)); }
    double GetDouble(std::string_view name) { return GetDouble(ColumnIndex(name)); }
    float GetFloat(std::string_view name) { return GetFloat(ColumnIndex(name)); }

    // Conversions of one cell text, '.' as decimal point whatever the locale; false on a bad text.
    static bool ParseInt32(std::string_view text, int32_t& out);
    static bool ParseUInt32(std::string_view text, uint32_t& out);
    static bool ParseDouble(std::string_view text, double& out);
    static bool ParseFloat(std::string_view text, float& out);

  private:
    void LogWrongFormat(int nColIndex) const;
    void LogWrongFormatPlain(int nColIndex) const;

    std::string m_fileName;
    std::vector<std::string> m_title;
    std::vector<std::vector<std::string>> m_body;
    int m_currentLine = -1;
};

template <> int32_t TabFile::Get<int32_t>(int nColIndex);
template <> uint32_t TabFile::Get<uint32_t>(int nColIndex);
template <> float TabFile::Get<float>(int nColIndex);
template <> double TabFile::Get<double>(int nColIndex);
template <> std::string TabFile::Get<std::string>(int nColIndex);
