/*
 * Checks the conversions between parameter values, pixel places and the texts shown for them. Tops
 * run from 50 to 340 as a value falls from 1 to 0, lefts from 50 to 320 as it rises.
 */
#include "editor/field.h"

#include <doctest/doctest.h>
#include <ostream>
#include <vector>

using namespace marrowtide::field;

TEST_CASE("values map to places, with exact halves going to the even pixel") {
    // 0.75 maps to 340 - 290 * 0.75 = 122.5 and goes to 122, while 0.25 maps to 267.5 and goes to
    // 268.
    const std::vector<std::pair<float, int>> tops{{1.0f, 50},   {0.95f, 65},  {0.85f, 93},
                                                  {0.75f, 122}, {0.25f, 268}, {0.0f, 340}};
    for (const auto& [value, top] : tops)
        CHECK(topOf(value) == top);
    const std::vector<std::pair<float, int>> lefts{
        {0.0f, 50}, {0.25f, 118}, {0.75f, 252}, {1.0f, 320}};
    for (const auto& [value, left] : lefts)
        CHECK(leftOf(value) == left);
}

TEST_CASE("places read as hundredths of a beat and as left, centre or right") {
    using Texts = std::vector<std::pair<int, const char*>>;
    for (const auto& [top, text] : Texts{{50, "0"}, {51, "0"}, {52, "1"}, {340, "100"}})
        CHECK(delayTextAt(top) == text);
    for (const auto& [left, text] :
         Texts{{50, "50L"}, {183, "1L"}, {184, "C"}, {186, "C"}, {187, "1R"}, {320, "50R"}})
        CHECK(panTextAt(left) == text);
}

TEST_CASE("a ball placed from its own value keeps that value and moves a pixel at most") {
    for (int top = 50; top <= 340; ++top) {
        // Neighbouring places may share a value, so the way back can land on another pixel with
        // the same value.
        const int again = topOf(timeValueAt(top));
        CHECK((std::abs(again - top) <= 1 && timeValueAt(again) == timeValueAt(top)));
    }
    for (int left = 50; left <= 320; ++left) {
        const int again = leftOf(panValueAt(left));
        CHECK((std::abs(again - left) <= 1 && panValueAt(again) == panValueAt(left)));
    }
}
