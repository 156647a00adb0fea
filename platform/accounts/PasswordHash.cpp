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

// The whole allocation, from before the first character to the end of the spare room.
template <typename Text> void wipeStorage(Text &text)
{
    auto &storage = text.data_ptr();
    if (storage.isMutable())
        sodium_memzero(storage.data() - storage.freeSpaceAtBegin(),
                       size_t(storage.constAllocatedCapacity()) * sizeof(*storage.data()));
    text = Text();
}

} // namespace

void wipe(QString &text) { wipeStorage(text); }

void wipe(QByteArray &text) { wipeStorage(text); }

QString hash(const QString &password)
{
    if (password.isEmpty())
        return {};
    initSodium();
    QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE);
    wipe(utf8);
    if (result != 0)
        throw Exception(QStringLiteral("Not enough memory to protect the password"));
    return QString::fromLatin1(out);
}

bool verify(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    initSodium();
    const QByteArray hashText = stored.toLatin1();
    QByteArray utf8 = typed.toUtf8();
    const bool same = crypto_pwhash_str_verify(hashText.constData(), utf8.constData(),
                                               static_cast<unsigned long long>(utf8.size()))
                      == 0;
    wipe(utf8);
    return same;
}

} // namespace PasswordHash
