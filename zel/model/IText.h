// The formatted text of an annotation callout: a text (IText) made of lines
// (ITextLine), each made of fragments (ITextFragment) that share one format.
//
// A callout hands its text out through IAnnotationCallout::Text; lines and
// fragments stay owned by whoever hands them out. A fragment states only the
// format it knows: every format query answers 0 (not specified) by default and
// leaves its out-parameter as it was, so a consumer keeps its own default:
//
//   Color color = consumerDefault;
//   fragment->TextColor(color);            // unchanged unless specified
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class Color;

class ZEL_API IText {
public:
    IText() = default;
    IText(const IText&) = delete;
    IText& operator=(const IText&) = delete;
    virtual ~IText();

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
};

// One fragment of a line: a run of text in one format.
class ZEL_API ITextFragment {
public:
    // Super- or subscript. Its values are the producer's.
    enum ScriptTypeEnum : int32_t {};

    ITextFragment() = default;
    ITextFragment(const ITextFragment&) = delete;
    ITextFragment& operator=(const ITextFragment&) = delete;
    virtual ~ITextFragment();

    // The fragment's text; empty by default.
    virtual UTF16String Value() const;
    virtual IsValueSpecifiedEnum TextColor(Color& color) const;
    virtual IsValueSpecifiedEnum BackgroundColor(Color& color) const;
    virtual IsValueSpecifiedEnum FontName(UTF16String& name) const;
    virtual IsValueSpecifiedEnum IsBold(bool& bold) const;
    virtual IsValueSpecifiedEnum IsItalic(bool& italic) const;
    virtual IsValueSpecifiedEnum IsUnderlined(bool& underlined) const;
    virtual IsValueSpecifiedEnum IsOverlined(bool& overlined) const;
    virtual IsValueSpecifiedEnum TextHeight(double& height) const;
    virtual IsValueSpecifiedEnum TextWidth(double& width) const;
    virtual IsValueSpecifiedEnum FontSize(double& size) const;
    virtual IsValueSpecifiedEnum Gap(double& gap) const;
    virtual IsValueSpecifiedEnum ScriptType(ScriptTypeEnum& type) const;
};

// One line of a text: its fragments, indexed 0 to FragmentCount() - 1, its
// alignment and its indentation.
class ZEL_API ITextLine {
public:
    // How the line is aligned. Its values are the producer's.
    enum TextAlignmentTypeEnum : int32_t {};

    ITextLine() = default;
    ITextLine(const ITextLine&) = delete;
    ITextLine& operator=(const ITextLine&) = delete;
    virtual ~ITextLine();

    virtual uint64_t FragmentCount() const;
    // Owned by the line; null by default.
    virtual const ITextFragment* FragmentAt(uint64_t index) const;
    virtual IsValueSpecifiedEnum TextAlignment(TextAlignmentTypeEnum& alignment) const;
    virtual IsValueSpecifiedEnum Indentation(double& indentation) const;
};

}  // namespace Zel
