#pragma once

// The decimal separator shared by the whole process: one byte, "." until set otherwise.
// Both number-text conversions read it at every call; it changes only between event handlers,
// as an event of its own that spells the grids anew with it.

// Gives the separator in force.
char Dezimaltrenner() noexcept;

// Makes `trenner` the separator for every later conversion.
void SetzeDezimaltrenner(char trenner) noexcept;
