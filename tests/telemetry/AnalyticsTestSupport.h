// Shared by the tests that load the stand-in analytics libraries
// (tests/telemetry/libraries): a certificate authority and signers made at
// test time, signed copies of the libraries laid out in a test's folders,
// the behaviour file the libraries read and the log they write.
#pragma once

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/telemetry/ClientTestSupport.h"
#include "zel/telemetry/client/MessageSender.h"

namespace client_test {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePtr = std::unique_ptr<X509, CertificateFree>;

// A key and its certificate.
struct Identity {
    KeyPtr key;
    CertificatePtr certificate;
};

inline void AddExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    ASSERT_NE(extension, nullptr);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for the common name, issued by the issuer (self-signed
// without one); authorities may sign certificates, the others code.
inline Identity MakeIdentity(const std::string& commonName, const Identity* issuer, bool authority)
{
    Identity made{KeyPtr(EVP_EC_gen("P-256")), CertificatePtr(X509_new())};
    X509* certificate = made.certificate.get();
    static long serial = 1;
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509* issuerCertificate = issuer != nullptr ? issuer->certificate.get() : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate));
    X509_set_pubkey(certificate, made.key.get());
    if (authority) {
        AddExtension(certificate, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, issuerCertificate, NID_key_usage, "critical,keyCertSign");
    } else {
        AddExtension(certificate, issuerCertificate, NID_key_usage, "critical,digitalSignature");
        AddExtension(certificate, issuerCertificate, NID_ext_key_usage, "codeSigning");
    }
    EXPECT_GT(X509_sign(certificate, issuer != nullptr ? issuer->key.get() : made.key.get(), EVP_sha256()), 0);
    return made;
}

inline void WriteCertificate(const Identity& identity, const std::string& path)
{
    BIO* out = BIO_new_file(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    PEM_write_bio_X509(out, identity.certificate.get());
    BIO_free(out);
}

// Writes the detached signature of the file's bytes to path + ".sig".
inline void SignFile(const std::string& path, const Identity& signer)
{
    const std::string bytes = ReadBytes(path);
    BIO* content = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
    CMS_ContentInfo* cms = CMS_sign(signer.certificate.get(), signer.key.get(), nullptr, content,
                                    CMS_BINARY | CMS_DETACHED);
    ASSERT_NE(cms, nullptr);
    BIO* out = BIO_new_file((path + ".sig").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    i2d_CMS_bio(out, cms);
    BIO_free(out);
    CMS_ContentInfo_free(cms);
    BIO_free(content);
    ::chmod((path + ".sig").c_str(), 0644);
}

// The built stand-in of a variant ("core-5", "core-4", "core-noprocess",
// "ui", "lantern").
inline std::string LibraryOfVariant(const std::string& variant)
{
    const std::string file = variant == "ui"        ? "WyxSDKUI.dll"
                             : variant == "lantern" ? "LanternCore.dll"
                                                    : "WyxSDKCore.dll";
    return std::string(ZEL_TEST_ANALYTICS_LIBRARIES) + "/" + variant + "/" + file;
}

// One record of the libraries' log.
struct LogRecord {
    std::string tag;       // the variant that wrote it
    std::string entry;     // "InitializeEx", "ProcessMessage", ...
    std::string command;   // the command, or "reply"/"null" for FreeMessage
    std::string payload;
};

// A test's world: known folders below a fresh root, a certificate authority
// that the client trusts, a signer named as the expected publisher, and the
// libraries' behaviour and log files. For a child process of the test.
class AnalyticsWorld {
public:
    AnalyticsWorld()
        : authority(MakeIdentity("Zel Test Root", nullptr, true)),
          publisher(MakeIdentity("Halvorne", &authority, false))
    {
        UseTestFolders(root.Path());
        WriteCertificate(authority, root.Path("trust.pem"));
        Halvorne::WyxDesktopSDK::SetTrustSettings(u"Halvorne", root.Path("trust.pem"));
        ::setenv("ZEL_TEST_ANALYTICS_BEHAVIOUR", root.Path("behaviour").c_str(), 1);
        ::setenv("ZEL_TEST_ANALYTICS_LOG", root.Path("log").c_str(), 1);
    }

    std::string Root() const { return root.Path(); }
    std::string DefaultFolder() const { return root.Path("common/Halvorne/WyxDesktopSDK/bin"); }
    std::string LanternFolder() const { return root.Path("common/Halvorne/WyxLanternClient/bin"); }
    std::string ExecutableFolder() const { return root.Path("Products/App/bin"); }

    // Copies the variant into the folder and signs it (unless signer is
    // null); answers the copy's path.
    std::string Install(const std::string& variant, const std::string& folder, const Identity* signer)
    {
        MakeFolder(folder);
        const std::string source = LibraryOfVariant(variant);
        const std::string path = folder + "/" + source.substr(source.find_last_of('/') + 1);
        WriteBytes(path, ReadBytes(source), 0755);
        if (signer != nullptr) {
            SignFile(path, *signer);
        }
        return path;
    }
    std::string Install(const std::string& variant, const std::string& folder)
    {
        return Install(variant, folder, &publisher);
    }

    void SetBehaviour(const std::string& rules) { WriteBytes(root.Path("behaviour"), rules); }

    std::vector<LogRecord> Log() const
    {
        std::vector<LogRecord> records;
        std::istringstream in(ReadBytes(root.Path("log")));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("@@ ", 0) == 0) {
                LogRecord record;
                std::istringstream header(line.substr(3));
                header >> record.tag >> record.entry >> record.command;
                records.push_back(record);
            } else if (!records.empty()) {
                records.back().payload += line + "\n";
            }
        }
        return records;
    }

    // The records of one entry ("ProcessMessage", "InitializeEx", ...).
    std::vector<LogRecord> Entries(const std::string& entry) const
    {
        std::vector<LogRecord> found;
        for (const LogRecord& record : Log()) {
            if (record.entry == entry) {
                found.push_back(record);
            }
        }
        return found;
    }

    TempFolder root;
    Identity authority;
    Identity publisher;
};

}  // namespace client_test
