/*
 * Verifies detached CMS signatures over bytes in memory and, separately, reads files whose owner,
 * permissions and enclosing folders pass its tests. A verification parses the signature, loads the
 * anchors, lets OpenSSL check content and certificate chain, and then collects one display name
 * per signer. Reading a file goes from its folder chain to the opened file and last to its bytes.
 * On failure both leave their output empty.
 */
#include "zel/platform/CodeSignature.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/bio.h>
// Before cms.h, which declares its PEM routines only when this is included.
#include <openssl/pem.h>
#include <openssl/cms.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "zel/platform/AccountTests.h"
#include "zel/platform/DescriptorIO.h"
#include "zel/platform/InputFile.h"

namespace Zel::platform {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* object) const { Free(object); }
};
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, Deleter<CMS_ContentInfo, CMS_ContentInfo_free>>;
using StorePtr = std::unique_ptr<X509_STORE, Deleter<X509_STORE, X509_STORE_free>>;

// The BIO reads the caller's bytes without copying them, so they must outlive it. Its length is an
// int, hence the upper limit.
bool MemoryBio(std::string_view bytes, BioPtr& bio)
{
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    bio.reset(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    return bio != nullptr;
}

CmsPtr ParseSignature(std::string_view signature)
{
    BioPtr bio;
    if (!MemoryBio(signature, bio)) {
        return nullptr;
    }
    CmsPtr cms(d2i_CMS_bio(bio.get(), nullptr));
    if (cms) {
        return cms;
    }
    // The failed DER attempt has consumed input, so the PEM attempt needs a BIO that starts at the
    // first byte again.
    if (!MemoryBio(signature, bio)) {
        return nullptr;
    }
    return CmsPtr(PEM_read_bio_CMS(bio.get(), nullptr, nullptr, nullptr));
}

StorePtr LoadTrustStore(const std::string& trustStore)
{
    StorePtr store(X509_STORE_new());
    if (!store) {
        return nullptr;
    }
    struct stat info {};
    bool loaded;
    // An empty name selects OpenSSL's default locations. A directory is searched by hashed
    // certificate names when an issuer is needed, whereas a file is loaded at once; a path that
    // stat cannot examine is also left to the file loader.
    if (trustStore.empty()) {
        loaded = X509_STORE_set_default_paths(store.get()) == 1;
    } else if (::stat(trustStore.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        loaded = X509_STORE_load_path(store.get(), trustStore.c_str()) == 1;
    } else {
        loaded = X509_STORE_load_file(store.get(), trustStore.c_str()) == 1;
    }
    // Code-signing certificates carry their own key usages; what makes a
    // signer acceptable is the anchor it chains to and its name.
    if (!loaded || X509_STORE_set_purpose(store.get(), X509_PURPOSE_ANY) != 1) {
        return nullptr;
    }
    return store;
}

// The first of common name, organizational unit, organization and e-mail
// address that the subject holds.
std::string DisplayName(X509* certificate)
{
    const X509_NAME* subject = X509_get_subject_name(certificate);
    for (int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName, NID_pkcs9_emailAddress}) {
        const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
        if (index < 0) {
            continue;
        }
        unsigned char* text = nullptr;
        const int size = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
        // An entry that cannot be converted gives way to the next kind of name, just as a missing
        // one does.
        if (size < 0) {
            continue;
        }
        std::string name(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
        OPENSSL_free(text);
        return name;
    }
    return {};
}

bool Verify(std::string_view content, std::string_view signature, const std::string& trustStore,
            std::vector<std::string>& signers)
{
    CmsPtr cms = ParseSignature(signature);
    StorePtr store = cms ? LoadTrustStore(trustStore) : nullptr;
    BioPtr data;
    if (!store || !MemoryBio(content, data)) {
        return false;
    }
    // No extra certificates are supplied, so those of the signers must come from the signature
    // itself. CMS_BINARY keeps line endings untranslated, so the content is digested exactly as
    // given.
    if (CMS_verify(cms.get(), nullptr, store.get(), data.get(), nullptr, CMS_BINARY) != 1) {
        return false;
    }
    // Must follow CMS_verify, which matches signers to certificates. The stack belongs to the
    // caller but the certificates stay with the CMS object, so only the stack is freed below.
    STACK_OF(X509)* certificates = CMS_get0_signers(cms.get());
    if (certificates == nullptr) {
        return false;
    }
    for (int i = 0; i < sk_X509_num(certificates); ++i) {
        signers.push_back(DisplayName(sk_X509_value(certificates, i)));
    }
    sk_X509_free(certificates);
    return !signers.empty();
}

}  // namespace

bool IsTrustedFolderChain(const std::string& folder)
{
    if (folder.empty() || folder.front() != '/') {
        return false;
    }
    // Links are resolved first, so the walk visits the real directories: for "/srv/app" it tests
    // "/srv/app", "/srv" and "/".
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(folder.c_str(), nullptr), &std::free);
    if (!resolved) {
        return false;
    }
    std::string path = resolved.get();
    while (true) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !IsTrustedOwner(info.st_uid)) {
            return false;
        }
        // A directory writable by group or others passes only with the sticky bit, which keeps
        // users from renaming or deleting entries they do not own: mode 1777 passes, 0777 does
        // not.
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0) {
            return false;
        }
        if (path == "/") {
            return true;
        }
        const size_t slash = path.find_last_of('/');
        path.resize(slash == 0 ? 1 : slash);
    }
}

bool ReadTrustedFile(const std::string& path, std::string& bytes, size_t limit)
{
    bytes.clear();
    if (path.empty()) {
        return false;
    }
    const size_t slash = path.find_last_of('/');
    // "/etc/x.json" gives "/etc", "/x.json" gives "/" and "x.json" gives ".". The chain test
    // accepts only absolute paths, so realpath comes first.
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    std::unique_ptr<char, decltype(&std::free)> absolute(::realpath(folder.c_str(), nullptr), &std::free);
    if (!absolute || !IsTrustedFolderChain(absolute.get())) {
        return false;
    }
    const InputFile file = OpenInputFile(path.c_str(), limit);
    if (file.error != 0) {
        return false;
    }
    const int descriptor = file.descriptor.Get();
    struct stat info {};
    // Owner and mode are taken from the open descriptor, so they describe the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(descriptor, &info) != 0 || !IsTrustedOwner(info.st_uid) || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return false;
    }
    std::string read(static_cast<size_t>(file.size), '\0');
    if (ReadAllAt(descriptor, read.data(), read.size(), 0) != 0) {
        return false;
    }
    // A file that grew since fstat is not what was vouched for either.
    char extra = 0;
    // Only 0, the end of the file, passes; a failed read gives -1 and refuses too.
    if (::pread(descriptor, &extra, 1, static_cast<off_t>(read.size())) != 0) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

bool VerifyDetachedSignature(std::string_view content, std::string_view signature, const std::string& trustStore,
                             std::vector<std::string>& signers)
{
    signers.clear();
    const bool verified = Verify(content, signature, trustStore, signers);
    // A PEM signature leaves errors from the DER attempt even when it verifies, so the thread's
    // error queue is emptied on success as well.
    ERR_clear_error();
    if (!verified) {
        signers.clear();
    }
    return verified;
}

void PrepareSignatureChecks()
{
    // Brings OpenSSL's basic initialisation forward from the first check; the checks do not depend
    // on it, as the library also initialises itself on demand.
    OPENSSL_init_crypto(0, nullptr);
}

}  // namespace Zel::platform
