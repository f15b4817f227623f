// What a producer knows of its source file, handed out by IProducer::QueryFile.
//
// A producer derives from it and overrides what it knows; every query answers
// 0 (not specified) by default and leaves its out-parameters as they were:
//
//   class StepQuery : public FileQueryResult {
//   public:
//       IsValueSpecifiedEnum IsValidFile(bool& valid) const override
//       {
//           valid = m_headerRead;
//           return kIsValueSpecified_Yes;
//       }
//   };
//
// Copies are made only by the deriving producer (copy and move are protected).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API FileQueryResult {
public:
    FileQueryResult() = default;
    virtual ~FileQueryResult();

    virtual IsValueSpecifiedEnum IsValidFile(bool& valid) const;
    virtual IsValueSpecifiedEnum IsAssembly(bool& isAssembly) const;
    virtual IsValueSpecifiedEnum FileVersion(UTF16String& version) const;
    // Whether the file was written by a newer version than the producer reads.
    virtual IsValueSpecifiedEnum FutureFileVersion(bool& isFuture, UTF16String& version) const;

protected:
    FileQueryResult(const FileQueryResult&) = default;
    FileQueryResult(FileQueryResult&&) = default;
    FileQueryResult& operator=(const FileQueryResult&) = default;
    FileQueryResult& operator=(FileQueryResult&&) = default;
};

}  // namespace Zel
