// A temporary file for tests and benchmarks: made empty (or with the given
// bytes) under /tmp and removed with the object.
//
//   TempFile file("<strings/>");
//   MessageProvider provider(file.Path16());
//   file.Bytes();   // what is in it now
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "zel/core/UTFString.h"

namespace Zel::test {

class TempFile {
public:
    TempFile()
    {
        char name[] = "/tmp/zel-test-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            ::close(fd);
        }
        m_path = name;
    }
    explicit TempFile(const std::string& bytes) : TempFile() { SetBytes(bytes); }
    ~TempFile() { std::remove(m_path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return m_path; }
    UTF16String Path16() const { return UTF16String(UTF8String(m_path.c_str())); }

    std::string Bytes() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void SetBytes(const std::string& bytes) const
    {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::string m_path;
};

}  // namespace Zel::test
