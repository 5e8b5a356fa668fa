#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Archive;
class DateTime;

/// Base of the saved records that are held by `shared_ptr`: they have an identity, and may be of a class derived from
/// the declared one. A record that is held by value needs no base, only a `Members` function (and may have the hooks).
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record();

    /// Lists the saved members in their saved order: `saved("Force", Force);`. The list serves writing and reading.
    virtual void Members(Archive& saved);

    /// Called just before the members are written.
    virtual void BeforeWrite();

    /// Called when the members have been read. Throwing makes the whole text unreadable.
    virtual void AfterRead();
};

/// What the reader and the writer need to know of a record class.
struct RecordClass {
    const std::type_info& Type;
    /// Null for a class that cannot be made without arguments.
    std::shared_ptr<Record> (*Create)();
    /// Whether the record is of this class or of one derived from it.
    bool (*Accepts)(const Record&);

    template <class T>
    static RecordClass Of() {
        RecordClass result{typeid(T), nullptr, [](const Record& r) { return dynamic_cast<const T*>(&r) != nullptr; }};
        if constexpr (std::is_default_constructible_v<T>) {
            result.Create = []() -> std::shared_ptr<Record> { return std::make_shared<T>(); };
        }
        return result;
    }
};

/// Enters a class in the closed table of "$type" names. Use SavedType.
void RegisterRecordType(const RecordClass& recordClass, std::string_view name, std::string_view retiredName) noexcept;

/// Gives a record class its "$type" name. A file can make records of registered classes only. Define one constant
/// beside the class's `Members`: `const SavedType<FuseModel> FuseType("Core.Fuses.FuseModel");`.
template <class T>
struct SavedType {
    /// A `retiredName` is read as this class too, and never written.
    explicit SavedType(std::string_view name, std::string_view retiredName = {}) noexcept {
        static_assert(std::is_default_constructible_v<T>, "A saved record is made empty and then read");
        RegisterRecordType(RecordClass::Of<T>(), name, retiredName);
    }
};

/// A list of bytes that copies share: replace it to change it. Saved as an array of numbers; null stands for empty.
using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

/// The reader or the writer, as a record's `Members` function sees it.
///
/// A member may be a bool, an integer, an enumeration, a float or double, a string, a DateTime, a Color32, SharedBytes,
/// a record held by value or by `shared_ptr`, or an `optional` or `vector` of these. An empty `optional` or
/// `shared_ptr` is saved as null. A member that the text lacks keeps its value, and so does a string, list or record
/// held by value for which the text says null.
class Archive {
public:
    Archive() = default;
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    virtual ~Archive();

    /// Writes or reads one member.
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (Key(key)) {
            Transfer(value);
        }
    }

    /// Writes or reads a byte array as Base64 text. A vector given to the call operator is an array of numbers.
    void Base64(std::string_view key, std::vector<std::uint8_t>& bytes);

    /// Writes a string that the function makes. A writer may call it later, and on another thread, so it must own
    /// or share all that it reads, and nothing of it may change. Only for writing.
    virtual void StringLater(std::string_view key, std::function<std::string()> make);

    virtual bool IsReading() const = 0;

    /// Writes or reads a value without a key: the root of a text.
    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Transfer(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
            value = static_cast<T>(Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if (BeginRecord()) {
            TransferMembers(value);
            EndRecord();
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (Null(!value)) {
            value.reset();
            return;
        }
        Transfer(value ? *value : value.emplace());
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        const std::optional<std::size_t> size = BeginList(list.size());
        if (!size) {
            return;
        }
        if (IsReading()) {
            list.clear();
            list.resize(*size);
        }
        for (T& element : list) {
            NextElement();
            Transfer(element);
        }
        EndList();
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& record) {
        record = std::static_pointer_cast<T>(Shared(record, RecordClass::Of<T>()));
    }

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(double& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    void Transfer(DateTime& value);
    void Transfer(Color32& value);
    virtual void Transfer(SharedBytes& bytes);

protected:
    template <class T>
    void TransferMembers(T& record) {
        if constexpr (requires { record.BeforeWrite(); }) {
            if (!IsReading()) {
                record.BeforeWrite();
            }
        }
        record.Members(*this);
        if constexpr (requires { record.AfterRead(); }) {
            if (IsReading()) {
                record.AfterRead();
            }
        }
    }

private:
    /// Moves to a member of the open record. False if the text lacks it.
    virtual bool Key(std::string_view key) = 0;
    /// Writes null if told to, or tells whether the text says null.
    virtual bool Null(bool isNull) = 0;
    virtual std::int64_t Integer(std::int64_t value, std::int64_t min, std::int64_t max) = 0;
    /// False if the text says null.
    virtual bool BeginRecord() = 0;
    virtual void EndRecord() = 0;
    /// The number of elements, or nothing if the text says null.
    virtual std::optional<std::size_t> BeginList(std::size_t size) = 0;
    virtual void NextElement() = 0;
    virtual void EndList() = 0;
    virtual std::shared_ptr<Record> Shared(const std::shared_ptr<Record>& record, const RecordClass& declared) = 0;
};

}  // namespace engine
