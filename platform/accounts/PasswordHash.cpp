#include "accounts/PasswordHash.h"

#include "core/Exception.h"

#include <sodium.h>

namespace PasswordHash {

namespace {

void initSodium()
{
    if (sodium_init() < 0)
        throw Exception(QStringLiteral("The password library could not be started"));
}

} // namespace

QString hash(const QString &password)
{
    if (password.isEmpty())
        return {};
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Exception(QStringLiteral("Not enough memory to protect the password"));
    return QString::fromLatin1(out);
}

bool verify(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    initSodium();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size()))
        == 0;
}

} // namespace PasswordHash
