#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// The persistent key-value store: one settings file in the application-support
// folder, one key per value. Every write replaces the file atomically, so a crash
// in the middle of a write leaves the previous file intact.
class KeyValueStore {
public:
    explicit KeyValueStore(const QString& filePath);

    // The program's own store, created on first use.
    static std::shared_ptr<KeyValueStore> shared();
    static QString defaultFilePath();

    // The stored value under `key`, or an invalid QVariant when there is none.
    QVariant read(const QString& key) const;
    // Stores and flushes to disk; false when the file could not be written.
    bool write(const QString& key, const QVariant& value);

    QString filePath() const { return settings_->fileName(); }

private:
    std::unique_ptr<QSettings> settings_;
};

namespace detail {

// Strict conversions between the store's text form and the value types: a stored
// value of another type reads as "nothing", so the value keeps its default.
template <typename T> std::optional<T> fromStored(const QVariant& stored);
template <typename T> QVariant toStored(const T& value);

// One typed persistent value. It reads its default until its load, started at
// creation, completes on the event loop; an assignment is visible at once and is
// stored without blocking the caller. Writes reach the store in the order made.
template <typename T> class KVBase {
public:
    KVBase(std::shared_ptr<KeyValueStore> prefs, QString key, T defaultValue)
        : prefs_(std::move(prefs)), key_(std::move(key)), value_(std::move(defaultValue))
    {
        QMetaObject::invokeMethod(&context_, [this] { _initValue(); }, Qt::QueuedConnection);
    }
    virtual ~KVBase() = default;
    KVBase(const KVBase&) = delete;
    KVBase& operator=(const KVBase&) = delete;

    const T& value() const { return value_; }
    void setValue(T newValue)
    {
        value_ = std::move(newValue);
        QMetaObject::invokeMethod(&context_, [this] { _updateValue(); }, Qt::QueuedConnection);
    }
    const QString& key() const { return key_; }
    bool isLoaded() const { return loaded_; }

protected:
    // Whether a stored value of the right type is one this value can take; one
    // that is not reads as "nothing", as a value of the wrong type does.
    virtual bool acceptsStored(const T&) const { return true; }

private:
    void _initValue()
    {
        auto stored = fromStored<T>(prefs_->read(key_));
        if (stored && acceptsStored(*stored))
            value_ = std::move(*stored);
        loaded_ = true;
    }
    // Writes the value current when the write runs, not the one at assignment.
    void _updateValue() { prefs_->write(key_, toStored<T>(value_)); }

    std::shared_ptr<KeyValueStore> prefs_;
    QString key_;
    T value_;
    bool loaded_ = false;
    QObject context_; // pending loads and writes die with the value
};

} // namespace detail

class KVInt : public detail::KVBase<int> {
public:
    // The values a stored number may take, both ends included.
    struct Range {
        int min;
        int max;
    };

    KVInt(std::shared_ptr<KeyValueStore> prefs, QString key, int defaultValue,
          std::optional<Range> storedRange = std::nullopt)
        : KVBase(std::move(prefs), std::move(key), defaultValue), storedRange_(storedRange)
    {
    }

protected:
    bool acceptsStored(const int& stored) const override
    {
        return !storedRange_ || (stored >= storedRange_->min && stored <= storedRange_->max);
    }

private:
    std::optional<Range> storedRange_;
};

class KVBool : public detail::KVBase<bool> {
public:
    using KVBase::KVBase;
};

class KVString : public detail::KVBase<QString> {
public:
    using KVBase::KVBase;
};
