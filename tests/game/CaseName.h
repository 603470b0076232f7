// CaseName: names parameterised test cases after their `name` field.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace prowl::test {

struct CaseName {
    template <typename T>
    std::string operator()(const testing::TestParamInfo<T>& c) const {
        return c.param.name;
    }
};

}  // namespace prowl::test
