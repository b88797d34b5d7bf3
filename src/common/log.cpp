/*
 * Writes console lines and debug blocks to stdout or stderr as UTF-8, flushing after each write.
 * All four Logger levels go through debugLine, which writes only when enabled() reports a build
 * with ZEVU_DEBUG_LOG defined and frames each message with its level and a millisecond timestamp.
 */
#include "common/log.h"

#include <QStringList>
#include <QTime>

#include <cstdio>

namespace {
void writeLine(std::FILE* stream, const QString& line)
{
    const QByteArray utf8 = line.toUtf8();
    // The explicit byte count writes the whole text, embedded NULs included.
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// A framed block per message, so that multi-line messages stay readable
// between the console lines of the program.
QString debugBlock(const char* level, const QString& message)
{
    QString block = QStringLiteral("┌─ %1 %2")
                        .arg(QLatin1String(level), QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    // Each message line gets its own prefix, and an empty message still yields one empty framed
    // line.
    for (const QString& line : message.split(QLatin1Char('\n')))
        block += QStringLiteral("\n│ ") + line;
    block += QStringLiteral("\n└─");
    return block;
}

void debugLine(const char* level, const QString& message)
{
    if (Logger::enabled())
        writeLine(stderr, debugBlock(level, message));
}
} // namespace

void printLine(const QString& line) { writeLine(stdout, line); }

void printWarning(const QString& line) { writeLine(stderr, QStringLiteral("WARNING: ") + line); }

bool Logger::enabled()
{
#ifdef ZEVU_DEBUG_LOG
    return true;
#else
    return false;
#endif
}

void Logger::d(const QString& message) const { debugLine("D", message); }
void Logger::i(const QString& message) const { debugLine("I", message); }
void Logger::w(const QString& message) const { debugLine("W", message); }
void Logger::e(const QString& message) const { debugLine("E", message); }

const Logger& logger()
{
    static const Logger instance;
    return instance;
}
