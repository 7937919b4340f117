#pragma once

#include "decimal_separator.h"

#include <gtest/gtest.h>

// Runs each test under the decimal separator "," and gives the previous one back afterwards,
// so that a test that switches to "." leaves nothing behind.
class DecimalCommaTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = Dezimaltrenner();
        SetzeDezimaltrenner(',');
    }
    void TearDown() override { SetzeDezimaltrenner(vorher_); }

private:
    char vorher_ = '.';
};
