#include "zel/properties/ValueJSON.h"

#include <memory>
#include <utility>

#include "zel/core/StringUtil.h"
#include "zel/events/GeneralException.h"
#include "zel/properties/ScalarValues.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {
namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The JSON check reads UTF-8 up to its first zero byte, and the conversion
// to UTF-8 drops a high surrogate that ends the text. Either would let the
// check pass on a part of the text while the whole is stored, so such texts
// are refused before the check.
bool IsValidJSON(const UTF16String& text)
{
    const size_t length = text.Length();
    const char16_t* units = text.Value();
    for (size_t i = 0; i < length; ++i) {
        if (units[i] == 0) {
            return false;
        }
    }
    if (length != 0 && IsHighSurrogate(units[length - 1])) {
        return false;
    }
    return StringUtil::IsValidJSONString(UTF8String(text));
}

template <class Text>
std::unique_ptr<ValueWString> CheckedHolder(Text&& text)
{
    if (!IsValidJSON(text)) {
        return nullptr;
    }
    return std::make_unique<ValueWString>(std::forward<Text>(text));
}

template <class Text>
std::unique_ptr<ValueWString> ValidHolder(Text&& text)
{
    std::unique_ptr<ValueWString> holder = CheckedHolder(std::forward<Text>(text));
    if (holder == nullptr) {
        throw GeneralException("The given JSON string is invalid in ValueJSON::ValueJSON!");
    }
    return holder;
}

template <class Text>
bool Replace(std::unique_ptr<ValueWString>& current, Text&& text)
{
    std::unique_ptr<ValueWString> holder = CheckedHolder(std::forward<Text>(text));
    if (holder == nullptr) {
        return false;
    }
    current.swap(holder);
    return true;
}

}  // namespace

struct ValueJSON::Record {
    std::unique_ptr<ValueWString> text;
};

ValueJSON::ValueJSON(UTF16String&& text) { m_d->text = ValidHolder(std::move(text)); }
ValueJSON::ValueJSON(const UTF16String& text) { m_d->text = ValidHolder(text); }

ValueJSON::~ValueJSON() = default;

UTF8String ValueJSON::ToString() const { return m_d->text->ToString(); }
void ValueJSON::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueJSON* ValueJSON::Clone() const { return new ValueJSON(m_d->text->Value()); }
UTF16String ValueJSON::Value() const { return m_d->text->Value(); }

bool ValueJSON::SetValue(UTF16String&& text) { return Replace(m_d->text, std::move(text)); }
bool ValueJSON::SetValue(const UTF16String& text) { return Replace(m_d->text, text); }

}  // namespace Zel
