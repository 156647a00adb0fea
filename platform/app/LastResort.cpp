/*
 * Builds the last-resort text from the error's class name, the program file name, an address
 * derived from that class name, and the message. It shows the text through the installed
 * responder, a real box, or standard error, in that order of preference.
 */
#include "app/LastResort.h"

#include "app/Application.h"
#include "app/MessageText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString programFileName()
{
    // Before the application object exists there is no program path to read, so the module is
    // named "unknown".
    if (!QCoreApplication::instance())
        return QStringLiteral("unknown");
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// A stable, address-like figure for the error's class (00401A2B style), so that two
// runs failing the same way print the same text.
QString codeAddress(const QString &className)
{
    // A 32-bit hash of the Latin-1 class name; only its low 20 bits are set into 0x00400000, so
    // every address lies between 00400000 and 004FFFFF.
    quint32 hash = 2166136261u;
    for (const char c : className.toLatin1()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const quint32 address = 0x00400000u | (hash & 0x000FFFFFu);
    return QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper();
}

bool interactive()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
           && QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

QString lastResortText(const std::exception &error)
{
    const QString className = errorClassName(error);
    QString message = errorMessage(error);
    // Unlike withFullStop, any last character other than '.' gets a stop: "Disk full" and "Done!"
    // both gain one.
    if (!message.endsWith(u'.'))
        message += u'.';
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
        .arg(className, programFileName(), codeAddress(className), message);
}

int lastResort(const std::exception &error)
{
    const BoxRequest box{QStringLiteral("Application Error"), lastResortText(error), BoxIcon::Error, mbOK};
    if (Application && Application->boxResponder())
        Application->showBox(box);
    else if (interactive())
        showMessageBox(box);
    else
        std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(box.caption), qUtf8Printable(box.text));
    return 1;
}
