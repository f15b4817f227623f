/*
 * Supplies the answers of lines and fragments whose producer overrides nothing. A consumer goes
 * from a line's FragmentCount to FragmentAt and then asks each fragment for its text and format.
 * The format queries leave their parameters unnamed, so they cannot write to them: a caller that
 * passes in a height of 2.5 still holds 2.5 after the No.
 */
#include "zel/model/IText.h"

namespace Zel {

IText::~IText() = default;

ITextFragment::~ITextFragment() = default;

UTF16String ITextFragment::Value() const
{
    return UTF16String();
}

IsValueSpecifiedEnum ITextFragment::TextColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::BackgroundColor(Color&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::FontName(UTF16String&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::IsBold(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::IsItalic(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::IsUnderlined(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::IsOverlined(bool&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::TextHeight(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::TextWidth(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::FontSize(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::Gap(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextFragment::ScriptType(ScriptTypeEnum&) const
{
    return kIsValueSpecified_No;
}

ITextLine::~ITextLine() = default;

// Override this together with FragmentAt: 0 keeps a loop over the indexes from reaching the null
// that the default FragmentAt returns.
uint64_t ITextLine::FragmentCount() const
{
    return 0;
}

const ITextFragment* ITextLine::FragmentAt(uint64_t) const
{
    return nullptr;
}

IsValueSpecifiedEnum ITextLine::TextAlignment(TextAlignmentTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextLine::Indentation(double&) const
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
