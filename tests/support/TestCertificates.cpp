/*
 * Makes a throwaway authority and a server certificate signed by it, and hands them out as PEM
 * text. Generate builds the authority first, because the server certificate takes its issuer name,
 * key identifier and signature from it. The helpers hold OpenSSL objects in owning pointers and
 * turn failures into exceptions through Require, so a failed step releases what was made before
 * it. The authority's private key is never exported and is gone when Generate returns.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace ZembrantTest {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

void Require(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("making a test certificate failed: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key generation");
    return key;
}

// The context gives OpenSSL the subject and issuer certificates from which "hash" and "keyid"
// values are computed, so the subject's public key must be set already. For a self-signed
// certificate both are the same object.
void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr, "extension");
    // Adds a copy at the end, so the original is still ours to free.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

Cert NewCert(EVP_PKEY* key, const std::string& commonName, long serial) {
    Cert cert(X509_new());
    Require(cert != nullptr, "certificate");
    // Versions count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, which tolerates small clock differences, until 172800 seconds (two
    // days) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return cert;
}

std::string CertPem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_X509(bio.get(), cert) == 1, "writing a certificate");
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied out before the BIO is
    // freed.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

std::string KeyPem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "writing a key");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ",") + name;
    return out;
}

}  // namespace

TestCertificates TestCertificates::Generate(const std::vector<std::string>& subjectAltNames) {
    Key caKey = NewKey();
    Cert ca = NewCert(caKey.get(), "Zembrant Test Authority", 1);
    // Naming itself as issuer makes the authority self-signed, the root a client is told to trust.
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the names and extensions; a later change
    // would invalidate it.
    Require(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "signing the authority");

    Key serverKey = NewKey();
    Cert server = NewCert(serverKey.get(), "Zembrant Test Server", 2);
    X509_set_issuer_name(server.get(), X509_get_subject_name(ca.get()));
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_subject_key_identifier, "hash");
    // Copies the authority's subject key identifier, which therefore has to be added to the
    // authority beforehand.
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    // An empty list leaves the extension out instead of passing an empty value to the parser.
    if (!subjectAltNames.empty())
        AddExtension(server.get(), ca.get(), NID_subject_alt_name, Join(subjectAltNames));
    // Signed with the authority's key, not the server's own; that is what chains the two.
    Require(X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0, "signing the server");

    TestCertificates out;
    out.caPem = CertPem(ca.get());
    out.serverCertPem = CertPem(server.get());
    out.serverKeyPem = KeyPem(serverKey.get());
    return out;
}

// The folder must exist, as opening a stream does not create it. An earlier file of the same name
// is replaced.
std::filesystem::path TestCertificates::WriteCaFile(const std::filesystem::path& folder) const {
    std::filesystem::path path = folder / "test-ca.pem";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << caPem;
    Require(static_cast<bool>(out), "writing the authority file");
    return path;
}

}  // namespace ZembrantTest
