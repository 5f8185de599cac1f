#pragma once

// Names of the cases of a parameterised suite. A CTest name is the suite's and
// the case's, so it must not change from build to build: every table gives its
// rows names, and this turns them into test names.

#include <cctype>
#include <string>
#include <string_view>

namespace arkivo::test {

// Letters and digits kept, anything else an underscore: "equals repeats" -> "equals_repeats".
inline std::string testName(std::string_view text) {
    std::string name(text);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name.empty() ? std::string("unnamed") : name;
}

// The name generator of a table whose rows have a `name` member.
struct ByName {
    template <class Info> std::string operator()(const Info& info) const { return testName(info.param.name); }
};

} // namespace arkivo::test
