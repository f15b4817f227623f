#include "zel/properties/AECSourceTypeUtils.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "zel/core/internal/UTF8Sequence.h"

namespace Zel::AECSourceTypeUtils::IFC {

namespace {

using std::string_view;

// ---- The IFC class hierarchy ------------------------------------------------
//
// Classification runs on every object of an IFC model, so the hierarchy is a
// hash index built by the compiler: one probe finds a name's row, and its
// supertypes follow by row number, at most eight steps.

struct ParentRow {
    string_view name;
    string_view parent;
};

constexpr ParentRow kParentRows[] = {
#define ZEL_IFC_PARENT(name, parent) {name, parent},
#include "zel/properties/IFCParentTable.def"
#undef ZEL_IFC_PARENT
};
constexpr size_t kRowCount = std::size(kParentRows);
constexpr int kMaxSteps = 8;

// A hash of the length and six bytes picked from both ends and the middle:
// constant time whatever the length, and enough to tell the few hundred
// names of the hierarchy apart (they share "ifc" and often a long run after
// it, so the picks skip the prefix). Slots are verified by comparing names.
constexpr uint32_t NameHash(string_view name)
{
    const size_t n = name.size();
    const auto at = [&](size_t i) { return i < n ? static_cast<unsigned char>(name[i]) : 0u; };
    uint32_t hash = static_cast<uint32_t>(n);
    for (const size_t i : {size_t{3}, size_t{4}, n / 2, n / 2 + 1, n - 2, n - 1}) {
        hash = hash * 31u + at(i);
    }
    return (hash * 2654435761u) >> 16;
}

class Hierarchy {
public:
    static constexpr size_t kSlots = 1024;  // power of two, over four times the rows: probes stay short

    constexpr Hierarchy()
    {
        for (size_t row = 0; row < kRowCount; ++row) {
            size_t slot = NameHash(kParentRows[row].name) & (kSlots - 1);
            while (m_slots[slot] != 0) {
                slot = (slot + 1) & (kSlots - 1);
            }
            m_slots[slot] = static_cast<int16_t>(row + 1);
        }
        for (size_t row = 0; row < kRowCount; ++row) {
            m_parentOf[row] = static_cast<int16_t>(Find(kParentRows[row].parent));
        }
    }

    // The row of name, or -1.
    constexpr int Find(string_view name) const
    {
        for (size_t slot = NameHash(name) & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
            const int entry = m_slots[slot];
            if (entry == 0) {
                return -1;
            }
            if (kParentRows[entry - 1].name == name) {
                return entry - 1;
            }
        }
    }

    // The row of the direct supertype, or -1 for the root.
    constexpr int ParentOf(int row) const { return m_parentOf[static_cast<size_t>(row)]; }

    // True when ancestor lies on the way up from row (row itself excluded).
    // The table is checked below to be free of loops and dangling parents,
    // so the walk always ends at the root.
    constexpr bool IsAboveRow(int ancestor, int row) const
    {
        for (int up = ParentOf(row); up >= 0; up = ParentOf(up)) {
            if (up == ancestor) {
                return true;
            }
        }
        return false;
    }

private:
    std::array<int16_t, kSlots> m_slots{};  // row + 1; 0 marks a free slot
    std::array<int16_t, kRowCount> m_parentOf{};
};

constexpr Hierarchy kHierarchy;

// Every name has one row, only the root lacks a parent, every parent has a
// row, and every chain reaches the root within kMaxSteps (so none loops).
constexpr bool HierarchyIsSound()
{
    int roots = 0;
    for (size_t row = 0; row < kRowCount; ++row) {
        if (kHierarchy.Find(kParentRows[row].name) != static_cast<int>(row)) {
            return false;
        }
        if (kParentRows[row].parent.empty()) {
            ++roots;
            continue;
        }
        int up = static_cast<int>(row);
        int steps = 0;
        while (up >= 0 && !kParentRows[static_cast<size_t>(up)].parent.empty()) {
            up = kHierarchy.ParentOf(up);
            if (++steps > kMaxSteps) {
                return false;
            }
        }
        if (up < 0) {
            return false;
        }
    }
    return roots == 1 && kParentRows[0].name == "ifcroot";
}
static_assert(HierarchyIsSound(), "the IFC parent table must form one tree of depth 8 at most under ifcroot");

// ---- Normalized names -------------------------------------------------------

constexpr size_t kShortName = 64;  // longer than every name of the tables

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "ifc" or "ifcrel" followed by an entity or relationship name lowered, made
// by the compiler from the name in the list.
class TableName {
public:
    constexpr TableName(string_view prefix, string_view name)
    {
        for (const char c : prefix) {
            m_text[m_length++] = c;
        }
        for (const char c : name) {
            m_text[m_length++] = AsciiLower(c);
        }
    }
    constexpr string_view View() const { return {m_text.data(), m_length}; }

private:
    std::array<char, kShortName> m_text{};
    size_t m_length = 0;
};

// Whether text is well-formed UTF-8 without a zero byte; ascii tells whether
// it is plain ASCII.
bool IsWellFormed(const char* text, size_t length, bool& ascii)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    ascii = true;
    for (size_t i = 0; i < length;) {
        if (bytes[i] == 0) {
            return false;
        }
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const internal::UTF8Sequence sequence = internal::UTF8SequenceAt(bytes + i, length - i);
        if (!sequence.valid) {
            return false;
        }
        ascii = false;
        i += sequence.length;
    }
    return true;
}

enum class Spaces { kRemove, kKeep };

// A name in the form in which names are compared. Short ASCII names, nearly
// all that a model holds, are normalized in place without touching the heap.
class NormalizedName {
public:
    NormalizedName(const UTF8String& text, Spaces spaces)
    {
        const char* units = text.Value();
        const size_t length = text.Length();
        if (NormalizeShortAscii(units, length, spaces)) {
            return;
        }
        bool ascii = true;
        if (!IsWellFormed(units, length, ascii)) {
            return;
        }
        m_isText = true;
        m_large.reserve(length);
        for (size_t i = 0; i < length; ++i) {
            if (units[i] != ' ' || spaces == Spaces::kKeep) {
                m_large.push_back(AsciiLower(units[i]));
            }
        }
        // ASCII letters are lowered above, so that the locale's case
        // mapping only ever sees the others.
        if (!ascii) {
            UTF8String lowered(m_large.data(), m_large.size());
            lowered.ToLower();
            m_large.assign(lowered.Value(), lowered.Length());
        }
        m_view = m_large;
    }

    NormalizedName(const NormalizedName&) = delete;
    NormalizedName& operator=(const NormalizedName&) = delete;

    // False for ill-formed text, which denotes no name at all.
    bool IsText() const { return m_isText; }
    string_view View() const { return m_view; }

private:
    // The fast path: done when the text is ASCII without a zero byte and its
    // normalized form fits the small buffer.
    bool NormalizeShortAscii(const char* units, size_t length, Spaces spaces)
    {
        size_t out = 0;
        for (size_t i = 0; i < length; ++i) {
            const char c = units[i];
            if (c == ' ' && spaces == Spaces::kRemove) {
                continue;
            }
            if (c == 0 || static_cast<unsigned char>(c) >= 0x80 || out == kShortName) {
                return false;
            }
            m_small[out++] = AsciiLower(c);
        }
        m_isText = true;
        m_view = string_view(m_small.data(), out);
        return true;
    }

    std::array<char, kShortName> m_small;
    std::string m_large;
    string_view m_view;
    bool m_isText = false;
};

// A relationship name normalized into a short ASCII buffer. Only such names
// can denote a relationship; for any other the view stays empty, which no
// relationship name is.
class NormalizedRelationship {
public:
    explicit NormalizedRelationship(const UTF16String& text)
    {
        if (NormalizeShortAscii(text)) {
            return;
        }
        if (!IsWellFormed(text)) {
            return;
        }
        std::u16string units;
        units.reserve(text.Length());
        for (size_t i = 0; i < text.Length(); ++i) {
            const char16_t c = text.Value()[i];
            if (c != u' ') {
                units.push_back(c < 0x80 ? static_cast<char16_t>(AsciiLower(static_cast<char>(c))) : c);
            }
        }
        UTF16String stripped(units.data(), units.size());
        stripped.ToLower();
        NormalizeShortAscii(stripped);
    }

    string_view View() const { return m_view; }

private:
    bool NormalizeShortAscii(const UTF16String& text)
    {
        const char16_t* units = text.Value();
        size_t out = 0;
        for (size_t i = 0, n = text.Length(); i < n; ++i) {
            const char16_t c = units[i];
            if (c == u' ') {
                continue;
            }
            if (c == 0 || c >= 0x80 || out == kShortName) {
                return false;
            }
            m_text[out++] = AsciiLower(static_cast<char>(c));
        }
        m_view = string_view(m_text.data(), out);
        return true;
    }

    // No zero unit and every surrogate paired.
    static bool IsWellFormed(const UTF16String& text)
    {
        const char16_t* units = text.Value();
        for (size_t i = 0, n = text.Length(); i < n; ++i) {
            const char16_t c = units[i];
            if (c == 0 || (c >= 0xDC00 && c <= 0xDFFF)) {
                return false;
            }
            if (c >= 0xD800 && c <= 0xDBFF) {
                if (i + 1 == n || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) {
                    return false;
                }
                ++i;
            }
        }
        return true;
    }

    std::array<char, kShortName> m_text;
    string_view m_view;
};

// The test of one entity: the name itself, or a name below it. ancestorRow is
// -1 for an entity without a row, which answers for its own name only.
bool IsEntity(const UTF8String& sourceType, string_view ancestor, int ancestorRow)
{
    const NormalizedName name(sourceType, Spaces::kRemove);
    if (!name.IsText()) {
        return false;
    }
    if (name.View() == ancestor) {
        return true;
    }
    if (ancestorRow < 0) {
        return false;
    }
    const int row = kHierarchy.Find(name.View());
    return row >= 0 && kHierarchy.IsAboveRow(ancestorRow, row);
}

// ---- Schema names -----------------------------------------------------------

struct SchemaName {
    string_view name;
    SourceSchemaVersionsEnum version;
};

// Only the first release candidate of IFC 4.3 has a version of its own; the
// later ones and both addenda count as IFC 4.3.
constexpr SchemaName kSchemaNames[] = {
    {"ifc2x", kSourceSchemaVersion_IFC2x},
    {"ifc2x_final", kSourceSchemaVersion_IFC2x},
    {"ifc2x2", kSourceSchemaVersion_IFC2x2},
    {"ifc2x2_final", kSourceSchemaVersion_IFC2x2},
    {"ifc2x3", kSourceSchemaVersion_IFC2x3},
    {"ifc4", kSourceSchemaVersion_IFC4},
    {"ifc4x1", kSourceSchemaVersion_IFC4x1},
    {"ifc4x2", kSourceSchemaVersion_IFC4x2},
    {"ifc4x3_rc1", kSourceSchemaVersion_IFC4x3_RC1},
    {"ifc4x3", kSourceSchemaVersion_IFC4x3},
    {"ifc4x3_add1", kSourceSchemaVersion_IFC4x3},
    {"ifc4x3_add2", kSourceSchemaVersion_IFC4x3},
    {"ifc4x3_rc2", kSourceSchemaVersion_IFC4x3},
    {"ifc4x3_rc3", kSourceSchemaVersion_IFC4x3},
    {"ifc4x3_rc4", kSourceSchemaVersion_IFC4x3},
};

constinit std::atomic<SourceSchemaVersionsEnum> g_sourceSchemaVersion{kSourceSchemaVersion_None};
static_assert(std::atomic<SourceSchemaVersionsEnum>::is_always_lock_free);

}  // namespace

void SetSourceSchemaVersion(SourceSchemaVersionsEnum version) { g_sourceSchemaVersion.store(version); }

SourceSchemaVersionsEnum SourceSchemaVersion() { return g_sourceSchemaVersion.load(); }

SourceSchemaVersionsEnum ToSourceSchemaVersionsEnum(const UTF8String& schemaName)
{
    const NormalizedName name(schemaName, Spaces::kKeep);
    if (!name.IsText()) {
        return kSourceSchemaVersion_None;
    }
    for (const SchemaName& entry : kSchemaNames) {
        if (entry.name == name.View()) {
            return entry.version;
        }
    }
    return kSourceSchemaVersion_None;
}

bool IsSameOrAncestorOfSourceType(const UTF8String& ancestor, const UTF8String& sourceType)
{
    const NormalizedName above(ancestor, Spaces::kRemove);
    const NormalizedName name(sourceType, Spaces::kRemove);
    if (!above.IsText() || !name.IsText()) {
        return false;
    }
    if (above.View() == name.View()) {
        return true;
    }
    const int aboveRow = kHierarchy.Find(above.View());
    const int row = kHierarchy.Find(name.View());
    return aboveRow >= 0 && row >= 0 && kHierarchy.IsAboveRow(aboveRow, row);
}

bool IsIFCType(const UTF8String& sourceType)
{
    const char* units = sourceType.Value();
    const size_t length = sourceType.Length();
    bool ascii = true;
    if (length < 3 || !IsWellFormed(units, length, ascii)) {
        return false;
    }
    // Lowering keeps an ASCII letter where it is, so an ASCII start decides
    // alone; any other start must be lowered to be seen.
    const auto* bytes = reinterpret_cast<const unsigned char*>(units);
    if (bytes[0] < 0x80 && bytes[1] < 0x80 && bytes[2] < 0x80) {
        return AsciiLower(units[0]) == 'i' && AsciiLower(units[1]) == 'f' && AsciiLower(units[2]) == 'c';
    }
    return NormalizedName(sourceType, Spaces::kKeep).View().starts_with("ifc");
}

#define ZEL_IFC_ENTITY(Entity)                                                \
    bool Is##Entity(const UTF8String& sourceType)                             \
    {                                                                         \
        static constexpr TableName kName("ifc", #Entity);                     \
        static constexpr int kRow = kHierarchy.Find(kName.View());            \
        return IsEntity(sourceType, kName.View(), kRow);                      \
    }
#include "zel/properties/IFCEntityTests.def"
#undef ZEL_IFC_ENTITY

namespace Relationship {

#define ZEL_IFC_RELATIONSHIP(Rel)                                             \
    bool Is##Rel(const UTF16String& relationship)                             \
    {                                                                         \
        static constexpr TableName kName("ifcrel", #Rel);                     \
        return NormalizedRelationship(relationship).View() == kName.View();   \
    }
#define ZEL_IFC_RELATIONSHIP_GROUP(Rel)
#include "zel/properties/IFCRelationshipTests.def"
#undef ZEL_IFC_RELATIONSHIP_GROUP
#undef ZEL_IFC_RELATIONSHIP

bool IsDecomposes(const UTF16String& relationship)
{
    static constexpr TableName kMembers[] = {
        {"ifcrel", "Aggregates"}, {"ifcrel", "AdheresToElement"}, {"ifcrel", "Nests"},
        {"ifcrel", "ProjectsElement"}, {"ifcrel", "VoidsElement"},
    };
    const NormalizedRelationship name(relationship);
    for (const TableName& member : kMembers) {
        if (name.View() == member.View()) {
            return true;
        }
    }
    return false;
}

}  // namespace Relationship

}  // namespace Zel::AECSourceTypeUtils::IFC
