#pragma once
// The coefficient α by which the soil's deformation modulus E0 enters the horizontal subgrade
// reaction coefficient, by the code edition, the situation and how E0 was determined.

#include <cstdint>

// situation: 0 ordinary, any other value seismic. methodCode: the model's code of the method that
// gave E0. Reads the program-wide code edition.
double GetE0Alpha(std::int32_t situation, std::int32_t methodCode);
