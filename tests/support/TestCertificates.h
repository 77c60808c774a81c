#pragma once
// A certificate authority and a server certificate made afresh for a test,
// so no key or certificate is ever kept in the repository.
#include <filesystem>
#include <string>
#include <vector>

namespace ZembrantTest {

struct TestCertificates {
    std::string caPem;          // the authority's certificate
    std::string serverCertPem;  // the server's certificate, issued by the authority
    std::string serverKeyPem;   // the server's private key

    // Names the server certificate is valid for: "IP:127.0.0.1",
    // "DNS:localhost" and the like.
    static TestCertificates Generate(const std::vector<std::string>& subjectAltNames = {
                                         "IP:127.0.0.1", "DNS:localhost"});

    // Writes the authority's certificate as a PEM file and returns its path.
    std::filesystem::path WriteCaFile(const std::filesystem::path& folder) const;
};

}  // namespace ZembrantTest
