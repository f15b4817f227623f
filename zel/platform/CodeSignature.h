// Signed files, in place of the code-signature checks of the platform the
// analytics client was written for: a file is vouched for by a detached CMS
// signature of its exact bytes (DER or PEM) that chains to a trust store.
//
//   std::string bytes, signature;
//   std::vector<std::string> signers;
//   if (Zel::platform::ReadTrustedFile(path, bytes, kMaxSignedFileBytes) &&
//       Zel::platform::ReadTrustedFile(path + ".sig", signature, kMaxSignatureBytes) &&
//       Zel::platform::VerifyDetachedSignature(bytes, signature, "/etc/app/trust.pem", signers)) {
//       // signers: the display name of each signer's certificate
//   }
//
// The bytes that were checked are the bytes a caller goes on to use (see
// LoadModuleImage in LoadedModules.h): nothing is read from the path twice.
// Nothing here throws but a failed allocation, and OpenSSL's error queue is
// left empty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "zel/core/Export.h"

namespace Zel::platform {

inline constexpr size_t kMaxSignedFileBytes = size_t{256} << 20;
inline constexpr size_t kMaxSignatureBytes = size_t{1} << 20;

// Whether every folder of the absolute path (the path itself included) can
// be trusted not to have its entries swapped: owned by the superuser or by
// the effective user (a superuser process: by the superuser only), and
// writable by group or others only when the folder is sticky.
ZEL_API bool IsTrustedFolderChain(const std::string& folder);

// Reads the whole regular file through one descriptor, when the file is
// trusted as IsTrustedEntry says (tested on the open descriptor), its folders
// as IsTrustedFolderChain says, and it holds at most `limit` bytes. False,
// with `bytes` emptied, otherwise.
ZEL_API bool ReadTrustedFile(const std::string& path, std::string& bytes, size_t limit);

// Verifies the detached signature of `content`: every signer's signature
// must verify and its certificate chain to the trust store (a PEM file of
// certificates, a hashed certificate folder, or OpenSSL's default places
// for an empty text); revocation is not checked. True with the display
// names of the signers' certificates in signature order; false, with
// `signers` emptied, when anything fails.
ZEL_API bool VerifyDetachedSignature(std::string_view content, std::string_view signature,
                                     const std::string& trustStore, std::vector<std::string>& signers);

// Sets up the signature library's process-wide state, which it otherwise
// sets up on the first check and tears down at process end, in the order
// of first use like every other state. A caller that may check signatures
// while its own state goes at process end calls this first.
void PrepareSignatureChecks();

}  // namespace Zel::platform
