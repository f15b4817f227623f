#include "zel/core/DemangleUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "zel/core/RunTimeClassName.h"

namespace Zel {
namespace {

TEST(DemangleUtilTest, DemangledClassNameDropsTheClassPrefixAndThePointerMark) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {"class Zel::Foo", "Zel::Foo"},
        {"class Zel::Foo *", "Zel::Foo "},
        {"class Zel::Foo*", "Zel::Foo"},
        {"Zel::Foo", "Zel::Foo"},                                  // no prefix, no '*'
        {"struct Zel::Foo", "struct Zel::Foo"},
        {"Zel::Outer<class Zel::Foo>", "Zel::Outer<class Zel::Foo>"},  // "class " further inside
        {"classZel::Foo", "classZel::Foo"},
        {"Class Zel::Foo", "Class Zel::Foo"},
        {"class class Zel::Foo", "class Zel::Foo"},                // removed once only
        {"class Zel::Foo * *", "Zel::Foo * "},                     // up to the last '*'
        {"*", ""},
        {"class ", ""},
        {"", ""},
        {std::string("class Zel::Foo\0 *", 17), "Zel::Foo"},      // up to the first zero byte
    };
    for (const Case& c : cases) {
        const UTF8String result =
            DemangleUtil::DemangledClassName(UTF8String(c.name.data(), c.name.size()));
        EXPECT_EQ(std::string(result.Value(), result.Length()), c.expected) << '"' << c.name << '"';
    }
}

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

// The library reports run-time class names in the "class Zel::X" form, which
// DemangledClassName takes back to the qualified name.
TEST(DemangleUtilTest, RunTimeClassNamesRoundTripToTheQualifiedName) {
    const Derived derived;
    const Base& base = derived;
    const UTF8String name = internal::RunTimeClassName(typeid(base));
    EXPECT_STREQ(name.Value(), "class Zel::(anonymous namespace)::Derived");
    EXPECT_STREQ(DemangleUtil::DemangledClassName(name).Value(), "Zel::(anonymous namespace)::Derived");
    EXPECT_STREQ(internal::RunTimeClassName(typeid(UTF8String)).Value(), "class Zel::UTF8String");
}

}  // namespace
}  // namespace Zel
