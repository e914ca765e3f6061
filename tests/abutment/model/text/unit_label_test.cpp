// Unit texts of the abutment program: kinds 1..51, the shared table without "円/m".

#include "abutment/model/text/unit_label.h"

#include <gtest/gtest.h>

namespace abutment {
namespace {

TEST(AbutmentUnitLabel, KindsAndBrackets) {
    struct Row {
        int unitSystem;
        int kind;
        char bracket;
        const char* text;
    };
    // The unit system changes the text of some kinds only: 40 is degrees in system 0 and radians
    // in 1, while 41 is degrees in both. Kinds 0, 52 and −3 give empty text, without even the
    // requested bracket.
    const Row rows[] = {
        {1, 12, '(', "(m)"},    {0, 12, '(', "(m)"},   {0, 40, 0, "度"},       {1, 40, 0, "rad"},
        {0, 41, 0, "度"},       {1, 41, 0, "度"},      {0, 49, 0, "円/@RU[m][2]"}, {0, 50, 0, "円/tf"},
        {1, 50, '[', "[円/kN]"}, {1, 51, '<', "<円/空@RU[m][3]>"}, {1, 5, 0, "@RU[mm][2]"},
        {0, 5, 0, "@RU[cm][2]"}, {0, 0, '(', ""},      {1, 52, '(', ""},       {1, -3, '(', ""},
    };
    for (const Row& row : rows) {
        CUnitLabel label(row.unitSystem);
        EXPECT_EQ(label.GetText(row.kind, row.bracket), row.text) << row.unitSystem << " kind " << row.kind;
        // LastText repeats the latest result, an empty one included.
        EXPECT_EQ(label.LastText(), row.text);
    }
}

TEST(AbutmentUnitLabel, PlainStyleWritesNoMarkup) {
    // The second argument 1 selects the plain style, where the "@RU[m][3]" of kind 51 becomes
    // "m3".
    CUnitLabel label(1, 1);
    EXPECT_EQ(label.GetPlainText(2), "mm2");
    EXPECT_EQ(label.GetPlainText(51), "円/空m3");
}

}  // namespace
}  // namespace abutment
