// The root of every geometry-data interface: what a consumer sees of any data
// object (a face, an edge, a curve, a surface, a profile, a solid).
//
// A producer implements the data interfaces over its own model and hands the
// consumer pointers that stay the producer's. Every data class derives first
// from IBaseData and second from IDataResourceManager, the owner tree that
// frees a data object's children with it:
//
//   class MyFace : public IFaceData { ... };     // IBaseData, IDataResourceManager, ...
//   auto* body = new MyBody(nullptr);            // a root
//   auto* face = new MyFace(body);               // Owner() == body; freed with it
//   delete body;                                 // frees face too
//
// Answer conventions of every data interface:
// - A query answers a DataReturnCodeEnum and writes its results to its
//   out-parameters; the producer overrides what its format knows.
// - A query with a library default answers kDataReturnCode_NotImplemented
//   (5) unless its interface says otherwise; a parameter-range query answers
//   kDataReturnCode_UnspecifiedParameterRange (2) and DataId
//   kDataReturnCode_UnknownId (3). Some defaults first write neutral values
//   to their out-parameters, others leave them untouched; each interface
//   lists which.
// - A query that returns a bool directly answers false by default, a
//   pointer null, an enumeration its value 0, an id 0.
// - Readers inside the library (the checksums) preset every out-parameter
//   before a query and use the preset when the query leaves it unwritten.
//
// The owner given here is only recorded: nothing in IBaseData owns or frees
// it, and it never changes.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"

namespace Zel {

class ZEL_API IBaseData {
public:
    // An object without owner: a root.
    IBaseData();
    explicit IBaseData(const IBaseData* owner);

    // Does nothing: the owner tree (IDataResourceManager) frees children.
    virtual ~IBaseData();

    // The persistent id and the user-visible name of the object. Default:
    // writes nothing and answers kDataReturnCode_UnknownId.
    virtual DataReturnCodeEnum DataId(UTF8String& id, UTF16String& name) const;
    // The object's own colour. Default: writes
    // -1.0 to all three and answers kDataReturnCode_Ok, so an object without
    // a colour of its own is told by the value -1.0, not by a failure.
    virtual DataReturnCodeEnum EntityColor(double& red, double& green, double& blue) const;

    // The owner given at construction; null for a root.
    const IBaseData* Owner() const { return m_owner; }

private:
    const IBaseData* m_owner;
};

}  // namespace Zel
