#pragma once
// The gift a drone brings: a number drawn from 1 up to (not including) the high bound of the last
// free-bonus range picks the range it falls in, whose type names the goods row offered.
#include <memory>
#include <string>
#include <vector>

class CfgFreeBonus;
class CfgGoods;

namespace Com::Orvane::Scripts::Module::UFOGift {

class UFOGiftModel
{
  public:
    // The key when no range holds the number drawn.
    static constexpr int NoRangeKey = 100;

    using FreeBonusRows = std::vector<std::shared_ptr<CfgFreeBonus>>;

    static UFOGiftModel& Instance();

    // Draws a new gift into Goods (none when the tables give none).
    void InitData();
    const CfgGoods* Goods() const { return m_goods; }
    // The number of the last draw (0 before the first).
    int LastDraw() const { return m_draw; }

    // A range cell "low,high"; false for a cell that is not two whole numbers.
    static bool ParseRange(const std::string& cell, int& low, int& high);
    // The goods key of the number drawn: the type of the last range that holds it, else NoRangeKey.
    static int KeyFor(const FreeBonusRows& rows, int drawn);
    // The high bound of the last row; 0 when there is none or its cell is bad.
    static int HighBound(const FreeBonusRows& rows);

  private:
    const CfgGoods* m_goods = nullptr;
    int m_draw = 0;
};

} // namespace Com::Orvane::Scripts::Module::UFOGift
