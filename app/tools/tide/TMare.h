// The in-memory store of one tide prediction: three parallel arrays that the
// prediction engine fills, the heights first and the high and low waters
// (extremes) right after them.
#pragma once

#include <cstdint>
#include <vector>

// Day number of 30 December 1899 in the tide engines' calendar day count.
constexpr int32_t kDia1899Mare = 693960;

class TMare {
public:
    // Sets the counts and the length of the arrays to numAlt + numExt,
    // keeping the entries below the new length and zero-filling new ones.
    // A failure while resizing (memory exhausted, negative counts) leaves
    // the store empty: Size, AltMare and ExtMare all 0, nothing passed on.
    void setDim(int32_t numAlt, int32_t numExt);

    int32_t Size() const { return VSize; }
    int32_t AltMare() const { return VAltMare; }
    int32_t ExtMare() const { return VExtMare; }

    // The date-time serial of entry k: days since 30 December 1899, the
    // fraction the part of the day.
    double Tempo(int32_t k) const { return VDate[k] - kDia1899Mare + VTime[k] / 24.0; }

    int32_t VSize = 0;
    int32_t VAltMare = 0;
    int32_t VExtMare = 0;
    std::vector<int32_t> VDate; // engine day numbers
    std::vector<double> VValue; // heights (m)
    std::vector<double> VTime;  // hour of the day, 0 to below 24
};
