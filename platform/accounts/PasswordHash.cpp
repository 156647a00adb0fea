/*
 * Hashes and checks passwords with libsodium's self-describing Argon2 strings. Each call starts
 * libsodium first, and the password's UTF-8 bytes are zeroed when they go out of scope. Empty
 * passwords never reach the library.
 */
#include "accounts/PasswordHash.h"

#include "core/Exception.h"

#include <sodium.h>

namespace PasswordHash {

namespace {

void initSodium()
{
    // Returns 1 when already started, so calling it before every operation is harmless; only a
    // negative value is failure.
    if (sodium_init() < 0)
        throw Exception(QStringLiteral("The password library could not be started"));
}

// The password's bytes, overwritten when they are no longer needed.
class WipedBytes
{
public:
    explicit WipedBytes(const QString &text) : bytes_(text.toUtf8()) {}
    // Runs on every exit from the scope, including a throw from hashing.
    ~WipedBytes() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
    WipedBytes(const WipedBytes &) = delete;
    WipedBytes &operator=(const WipedBytes &) = delete;

    const char *data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

} // namespace

QString hash(const QString &password)
{
    // Matches verify, where an empty stored value accepts only empty input.
    if (password.isEmpty())
        return {};
    initSodium();
    const WipedBytes utf8(password);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.data(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Exception(QStringLiteral("Not enough memory to protect the password"));
    // The output is NUL-terminated ASCII, so Latin-1 conversion keeps it exact.
    return QString::fromLatin1(out);
}

bool verify(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    initSodium();
    const QByteArray hashText = stored.toLatin1();
    const WipedBytes utf8(typed);
    // The stored text carries its own salt and limits, so no parameters are passed here.
    return crypto_pwhash_str_verify(hashText.constData(), utf8.data(), utf8.size()) == 0;
}

} // namespace PasswordHash
