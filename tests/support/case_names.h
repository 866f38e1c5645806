// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Worvane developers
// case_names.h: how the rows of parameterised test tables are named and printed.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace worvane::test {

// A row with a name prints as that name rather than as a dump of its bytes. Googletest looks
// for PrintTo beside the row's type, so a test file brings it in with `using test::PrintTo;`.
template <typename Case>
requires requires(const Case& c) {
    { c.name } -> std::convertible_to<std::string_view>;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A row's name made into a test name: letters and digits kept, anything else becomes '_'.
inline std::string TestName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return out;
}

// Names each test of an instantiation after its row's name.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return TestName(info.param.name);
    }
};

}  // namespace worvane::test
