// START.TT, the key data: per key index an expert factor, the key's place on the
// keyboard pictures and its hand. TUTOR cannot run without it.
#include <limits>
#include <optional>
#include <string>

#include "common/number_format.hpp"
#include "common/tt_fields.hpp"
#include "tutor/history.hpp"

namespace vk::tutor {

namespace {

constexpr int kKeyIndexCount = 93;

// One number of row `keyIndex`; a short file or a field that is no number ends TUTOR.
double startFileNumber(FieldReader& reader, int keyIndex, bool whole) {
    const std::string row = "row " + std::to_string(keyIndex);
    if (reader.atEnd())
        throw FatalError("START.TT", "the key data file ends early, in " + row + "; it needs " +
                                         std::to_string(kKeyIndexCount) + " rows of four numbers");
    std::optional<double> value;
    if (whole) {
        if (const auto w = reader.whole()) value = *w;
    } else {
        value = reader.real();
    }
    if (!value) throw FatalError("START.TT", "the key data file holds a field that is no valid number in " + row);
    return *value;
}

int16_t expertFactorOf(double real, int keyIndex) {
    const double scaled = real * 10;
    if (scaled <= std::numeric_limits<int16_t>::min() || scaled >= std::numeric_limits<int16_t>::max())
        throw FatalError("START.TT", "the expert factor of row " + std::to_string(keyIndex) + " is out of range");
    return static_cast<int16_t>(roundHalfAway(scaled));
}

}  // namespace

void loadStartFile(Tutor& t) {
    const auto path = t.rt.dataFile("START.TT");
    FieldReader reader(readDataFile(path, "START.TT", "the key data file"));
    for (int i = 1; i <= kKeyIndexCount; ++i) {
        const double factor = startFileNumber(reader, i, false);
        const auto row = static_cast<int16_t>(startFileNumber(reader, i, true));
        const auto column = static_cast<int16_t>(startFileNumber(reader, i, true));
        const auto hand = static_cast<int16_t>(startFileNumber(reader, i, true));
        const auto k = static_cast<size_t>(i);
        t.s.expertFactor[k] = expertFactorOf(factor, i);
        t.s.keyRow[k] = row;
        t.s.keyColumn[k] = column;
        t.s.hand[k] = hand;
    }
}

}  // namespace vk::tutor
