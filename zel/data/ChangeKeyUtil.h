// Change keys: the canonical texts by which incremental translation tells
// whether an object, a body or a piece of geometry data has changed.
//
// A key is built in two stages: the caller appends the text form of each
// value, in a fixed order, to one UTF8String; then it may replace the whole
// text by its SHA-1 digest. Keys are stored and compared across machines and
// runs, so every text form here is fixed to the byte:
//
//   UTF8String key;
//   ChangeKeyUtil::dump_description(key, "Radius");   // documents, writes nothing
//   ChangeKeyUtil::Append(key, 2.5);                   // "2.500000"
//   ChangeKeyUtil::Append(key, 7);                     // "2.5000007"
//   ChangeKeyUtil::Append(key, true);                  // "2.50000071"
//   ChangeKeyUtil::ToSHA1(key);                        // 40 hex digits
//
// The text is a bare concatenation: no separator, label, type tag or length
// (the ints 12 and 3 give the same text as 1 and 23). A value that is not
// specified is written as s_placeholder, "#".
//
// Numbers never depend on the host's locale (a host may switch the C locale
// to one with a decimal comma): integers are decimal with a leading "-" for
// negatives, unsigned longs and units as 32-bit unsigned values. A double is
// first moved 1e-13 away from zero (values closer to zero than 1e-13 become
// 0.0) and then written with six decimals exactly as printf's "%.6f" writes
// it in the "C" locale, so half-way values round away from zero:
//
//   0.0000005 -> "0.000001"     -0.0078125 -> "-0.007813"
//   -1e-14    -> "0.000000"     -1e-10     -> "-0.000000"
//
// Geometry data is appended through its own CheckSum; a null pointer appends
// nothing. Every operation is static and free of shared state (s_placeholder
// is read-only): any number of threads may build keys at once, each its own.
#pragma once

#include <cstdint>
#include <set>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/IProfileData.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class Color;
class FileProperties;
class ICurveData;
class IdSet;
class IObject;
class ISurfaceData;
class Matrix3d;
class Position;
class Time;
class UnitVector;
class Vector;

class ZEL_API ChangeKeyUtil {
public:
    // "#": the text of a value that is not specified.
    static const UTF8String s_placeholder;

    ChangeKeyUtil() = delete;

    // All bytes of value; an empty UTF16String appends nothing.
    static void Append(UTF8String& key, const UTF8String& value);
    static void Append(UTF8String& key, const UTF16String& value);
    static void Append(UTF8String& key, int32_t value);
    static void Append(UTF8String& key, const IProfileData::ProfileTypeEnum& value);
    static void Append(UTF8String& key, uint32_t value);
    // The unit's number as a 32-bit unsigned value.
    static void Append(UTF8String& key, UnitTypeEnum value);
    static void Append(UTF8String& key, uint64_t value);
    // "1" or "0".
    static void Append(UTF8String& key, bool value);
    static void Append(UTF8String& key, double value);
    static void Append(UTF8String& key, double a, double b);
    static void Append(UTF8String& key, double a, double b, double c);
    // The three doubles when specified is kIsValueSpecified_Yes, otherwise
    // one "#".
    static void Append(UTF8String& key, IsValueSpecifiedEnum specified, double a, double b, double c);
    static void Append(UTF8String& key, const Position& value);
    static void Append(UTF8String& key, const Vector& value);
    // The stored, normalised components.
    static void Append(UTF8String& key, const UnitVector& value);
    // The 16 elements row by row; the translation is the last column.
    static void Append(UTF8String& key, const Matrix3d& value);
    // Red, green, blue, alpha, each 0 to 255.
    static void Append(UTF8String& key, const Color& value);
    // Time::ToString ("2024-Jan-05 07:08:09"), empty for an invalid time.
    static void Append(UTF8String& key, const Time& value);
    // Every id in stored order.
    static void Append(UTF8String& key, const IdSet& value);
    // What the data's CheckSum(version, key) appends; its code is ignored, so
    // whatever it appended before failing stays. Data whose key is already
    // being written further up on this thread (a cyclic data graph) appends
    // nothing, and so does data nested deeper than the library follows.
    static void Append(UTF8String& key, const ICurveData* data, SnapshotVersionEnum version);
    static void Append(UTF8String& key, const ISurfaceData* data, SnapshotVersionEnum version);
    static void Append(UTF8String& key, const IProfileData* data, SnapshotVersionEnum version);
    // The document properties of a file, each "#" when not specified: the
    // nine texts (title, author, organization, description, original system,
    // part number, revision, preprocessor, authorisation), the creation date,
    // the mass and time units, then the value of every custom property by its
    // type (names are not written). A null pointer appends nothing.
    static void Append(UTF8String& key, const FileProperties* properties);
    // A literal is not a value of its own: pass a UTF8String or UTF16String
    // (or s_placeholder), so that a literal cannot turn into the bool "1".
    static void Append(UTF8String& key, const char* value) = delete;
    static void Append(UTF8String& key, const char16_t* value) = delete;

    // For each type id of ids in order, the object's non-empty extension-data
    // change key (ExtensionDataChangeKeyByTypeId answering 1); type ids are
    // not written. Nothing for a null object or an empty set.
    static void AppendExtensionDataToChangekey(const IObject* object, const IdSet& ids, UTF8String& key,
                                               SnapshotVersionEnum version);

    // Inserts every id of ids into target (byte order), skipping those
    // present; target is not cleared. Appends nothing to any key.
    static void FillSet(const IdSet& ids, std::set<UTF8String>& target);

    // Replaces the whole key by its SHA-1 digest in 40 upper-case hexadecimal
    // digits; an empty key stays empty. Call it once, on the finished text.
    static void ToSHA1(UTF8String& key);

    // Writes nothing: label names the value the caller appends next, so that
    // the order of a key's fields can be read in the code that builds it.
    static void dump_description(UTF8String& key, const UTF8String& label);
    // The same for a literal label, without making a string of it.
    static void dump_description(UTF8String&, const char*) {}
};

}  // namespace Zel
