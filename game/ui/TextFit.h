#pragma once
// Texts cut to their box: each line that would run past the rectangle's width is shortened and
// ends in an ellipsis, so a long mail title stays on its row.
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Com::Orvane::Core {

class TextFit
{
  public:
    static constexpr const char* Ellipsis = "…";
    // Shows the lines, one under the other, each cut to the text's rectangle width.
    static void SetLines(engine::ui::Text& text, const std::vector<std::string>& lines);
    // The line as shown in the text's width (the line itself when it fits).
    static std::string Cut(engine::ui::Text& text, const std::string& line);
    // Shows the line on one line of the text's width: at `largest` when it fits, else in the
    // largest size down to `smallest` that fits, else at `smallest` cut.
    static void Shrink(engine::ui::Text& text, const std::string& line, int largest, int smallest);
};

} // namespace Com::Orvane::Core
