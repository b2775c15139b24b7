// The field reader of the .TT files: a field ends at a comma or the end of a line,
// blanks before it are skipped, and a field that begins with a double quote runs
// to the next double quote.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vk {

class FieldReader {
public:
    explicit FieldReader(std::string content);

    // True when no field is left.
    bool atEnd() const;
    // The next field as text; nullopt at the end of the file.
    std::optional<std::string> text();
    // The next field as a whole number; nullopt at the end or when the field is no
    // number or does not fit 16 bits. An empty field is 0.
    std::optional<int16_t> whole();
    // The next field as a real; nullopt at the end or when it is no number.
    std::optional<double> real();
    // The rest of the current line (commas included); nullopt at the end.
    std::optional<std::string> line();

    // 1-based line of the next field, for messages.
    int lineNumber() const { return line_; }

private:
    std::string data_;
    size_t pos_ = 0;
    int line_ = 1;
    std::optional<std::string> rawField();
    void skipLineEnd();
};

// Parses a number field as the files hold it: optional blanks, sign, digits, a point.
std::optional<double> parseNumber(std::string_view field);

}  // namespace vk
