/*
 * Keeps the program's settings in one INI file and converts its raw values to and from typed ones.
 * shared() creates one store, on its first call, at settings.ini in the application data folder;
 * each write syncs the file at once and reports whether that worked. The fromStored
 * specialisations accept only their own type (or, for int and bool, its text) and return nothing
 * otherwise, so the caller can use its default; toStored passes the value on as it is.
 */
#include "kv/key_value.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

KeyValueStore::KeyValueStore(const QString& filePath)
{
    // Creates the folder, so the file can be written on the first run, when the folder does not
    // exist yet.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

std::shared_ptr<KeyValueStore> KeyValueStore::shared()
{
    static const auto store = std::make_shared<KeyValueStore>(defaultFilePath());
    return store;
}

QString KeyValueStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("settings.ini"));
}

QVariant KeyValueStore::read(const QString& key) const
{
    return settings_->value(key);
}

bool KeyValueStore::write(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
    settings_->sync();
    // False when the sync could not write or read the file; the value still sits in the in-memory
    // settings.
    return settings_->status() == QSettings::NoError;
}

namespace detail {

template <> std::optional<int> fromStored<int>(const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return stored.toInt();
    case QMetaType::QString: {
        bool ok = false;
        // An INI file reads numbers back as text: " 42 " gives 42, "4x" or "" gives nothing.
        const int parsed = stored.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(parsed) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

template <> std::optional<bool> fromStored<bool>(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString().trimmed();
        // Only exactly "true" or "false" after trimming: "1" or "True" gives nothing.
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

template <> std::optional<QString> fromStored<QString>(const QVariant& stored)
{
    // Any other type, even a number, gives nothing rather than its text.
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return std::nullopt;
}

template <> QVariant toStored<int>(const int& value) { return value; }
template <> QVariant toStored<bool>(const bool& value) { return value; }
template <> QVariant toStored<QString>(const QString& value) { return value; }

} // namespace detail
