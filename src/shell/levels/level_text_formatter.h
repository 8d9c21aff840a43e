#pragma once

#include <string>

namespace tarvelo::shell {

/// Titles a level by its index, which starts at 0.
class LevelTextFormatter {
public:
    virtual ~LevelTextFormatter() = default;

    std::string Format(int level) const { return "LEVEL " + FormatLevelNumber(level); }

private:
    virtual std::string FormatLevelNumber(int level) const = 0;
};

class PlainLevelTextFormatter : public LevelTextFormatter {
private:
    std::string FormatLevelNumber(int level) const override { return std::to_string(level + 1); }
};

}  // namespace tarvelo::shell
