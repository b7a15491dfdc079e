/*
 * Keeps named secrets in the desktop keyring through libsecret, or else in one encrypted file
 * whose key lies in a second file. Both stores can hold entries at once: a read looks in the file
 * first and then in the keyring, and a write that the keyring takes erases the file's entry. The
 * first keyring call that fails turns the keyring off for the rest of the object's life. A change
 * to the file decrypts the whole map, edits it and seals it again.
 */
#include "engine/platform/Credentials.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/SharedLibrary.hpp"

#include <libsecret/secret.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <optional>

namespace solvarin {
namespace {

// The file is AES-256-GCM: nonce, tag, then the encrypted entries.
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (RAND_bytes(Bytes(bytes), count) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
    return bytes;
}

/// Encrypts or decrypts `text` in place; `tag` is written by the one and checked by the other.
bool RunCipher(bool encrypt, std::string key, std::string nonce, std::string& tag, std::string& text) {
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // The length is checked first because the key comes from a file and the cipher reads 32 bytes
    // whatever the string holds. A 12-byte nonce is GCM's default, so no length is set. When
    // decrypting, the tag must be in place before EVP_CipherFinal_ex, which compares it; when
    // encrypting, it can be fetched only after that call.
    return key.size() == KeySize &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1) &&
           EVP_CipherUpdate(cipher.get(), Bytes(text), &written, Bytes(text), static_cast<int>(text.size())) == 1 &&
           EVP_CipherFinal_ex(cipher.get(), Bytes(text) + written, &written) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1);
}

std::optional<std::string> Seal(const std::string& key, std::string text) {
    // GCM breaks down if a nonce is used twice under one key, and the key is kept between writes,
    // so each sealing draws a new nonce.
    const std::string nonce = RandomBytes(NonceSize);
    std::string tag(TagSize, '\0');
    return RunCipher(true, key, nonce, tag, text) ? std::optional(nonce + tag + text) : std::nullopt;
}

std::optional<std::string> Unseal(const std::string& key, const std::string& sealed) {
    // The nonce and tag take 28 bytes, so anything shorter cannot be cut up: bytes 0 to 11 are the
    // nonce, 12 to 27 the tag, and the rest the entries.
    if (sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    std::string tag = sealed.substr(NonceSize, TagSize);
    std::string text = sealed.substr(NonceSize + TagSize);
    return RunCipher(false, key, sealed.substr(0, NonceSize), tag, text) ? std::optional(text) : std::nullopt;
}

namespace Keyring {

constexpr SecretSchema Schema{.name = "solvarin.Credential",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// A cheap guess that spares loading libsecret where no session bus is in sight. With
// XDG_RUNTIME_DIR=/run/user/1000 it looks for /run/user/1000/bus; a path that cannot be examined
// counts as absent.
bool MayExist() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored));
}

/// libsecret, and the glib behind it, loaded when the first secret is looked up rather than before the first frame.
/// Without it the secrets go to the encrypted file, as they do without a keyring.
struct Library {
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_clear_sync) clear = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    /// Null when it cannot be loaded. Loaded once, and never unloaded: glib does not expect to be.
    static const Library* Get() {
        // A failed load is kept too, as an empty optional, so it is neither retried nor logged
        // again.
        static const std::optional<Library> library = Load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Library> Load() {
        try {
            const SharedLibrary shared("libsecret-1.so.0");
            Library library;
            shared.Find(library.lookup, "secret_password_lookup_sync");
            shared.Find(library.store, "secret_password_store_sync");
            shared.Find(library.clear, "secret_password_clear_sync");
            shared.Find(library.free, "secret_password_free");
            shared.Find(library.freeError, "g_error_free");
            return library;
        } catch (const std::runtime_error& error) {
            Log::Warning("The keyring cannot be used, so secrets go to an encrypted file: {}", error.what());
            return std::nullopt;
        }
    }
};

bool Succeeded(const Library& library, GError* error) {
    if (!error) {
        return true;
    }
    Log::Warning("The keyring cannot be used, so secrets go to an encrypted file: {}", error->message);
    library.freeError(error);
    return false;
}

bool Lookup(const std::string& name, std::string& value) {
    const Library* library = Library::Get();
    if (!library) {
        return false;
    }
    GError* error = nullptr;
    gchar* found = library->lookup(&Schema, nullptr, &error, "name", name.c_str(), nullptr);
    // Null stands for both no entry and a failure, and only `error` tells them apart: an absent
    // name gives an empty value and true.
    value = found ? found : "";
    library->free(found);
    return Succeeded(*library, error);
}

bool Store(const std::string& name, const std::string& value) {
    const Library* library = Library::Get();
    if (!library) {
        return false;
    }
    GError* error = nullptr;
    if (value.empty()) {
        // Success is judged by `error` and not by the return value, which is also false when
        // nothing matched, so erasing an absent entry succeeds.
        library->clear(&Schema, nullptr, &error, "name", name.c_str(), nullptr);
    } else {
        library->store(&Schema, SECRET_COLLECTION_DEFAULT, ("Solvarin: " + name).c_str(), value.c_str(), nullptr,
                       &error, "name", name.c_str(), nullptr);
    }
    return Succeeded(*library, error);
}

bool Clear() {
    const Library* library = Library::Get();
    if (!library) {
        return false;
    }
    GError* error = nullptr;
    library->clear(&Schema, nullptr, &error, nullptr);
    return Succeeded(*library, error);
}

} // namespace Keyring
} // namespace

Credentials::Credentials()
    : _file(Service<Folders>().Data() / "credentials.bin"),
      _keyFile(Service<Folders>().Data() / "credentials.key"),
      _usesKeyring(!Service<Folders>().IsSelfContained() && Keyring::MayExist()) {}

std::string Credentials::Get(std::string_view name) {
    // An entry is in the file only if the keyring could not take it, so the file's is the newer.
    std::string value = ReadFile()[std::string(name)];
    if (value.empty() && _usesKeyring) {
        _usesKeyring = Keyring::Lookup(std::string(name), value);
    }
    // An old preference only fills a gap: with "a" already stored and "b" in the preferences, "a"
    // wins. Set then stores the result and deletes the preference, so this happens once unless the
    // write fails.
    if (auto& preferences = Service<Preferences>(); preferences.HasKey(name)) {
        value = value.empty() ? preferences.GetString(name) : value;
        Set(name, value);
    }
    return value;
}

bool Credentials::Set(std::string_view name, std::string_view value) {
    // This comes before the file is edited, since its outcome decides whether the value goes
    // there.
    _usesKeyring = _usesKeyring && Keyring::Store(std::string(name), std::string(value));
    Secrets secrets = ReadFile();
    // Erased even when the keyring took the value, since a copy left here would hide the new one
    // from Get.
    bool changed = secrets.erase(std::string(name)) > 0;
    if (!_usesKeyring && !value.empty()) {
        secrets.emplace(name, value);
        changed = true;
    }
    // An unchanged map is not rewritten. A failed write returns before the preference is deleted,
    // so that copy survives.
    if (changed && !WriteFile(secrets)) {
        Log::Error("Cannot write {}", _file.string());
        return false;
    }
    Service<Preferences>().DeleteKey(name);
    return true;
}

void Credentials::DeleteAll() {
    _usesKeyring = _usesKeyring && Keyring::Clear();
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
    std::filesystem::remove(_keyFile, ignored);
}

Credentials::Secrets Credentials::ReadFile() const {
    const std::optional<std::string> sealed = Files::Read(_file);
    if (!sealed) {
        return {};
    }
    try {
        // A missing key file, a tag that does not match, bad CBOR and entries of the wrong type
        // all throw here, so one handler covers them and the store starts again empty.
        return nlohmann::json::from_cbor(Unseal(Files::Read(_keyFile).value(), *sealed).value()).get<Secrets>();
    } catch (const std::exception&) {
        Log::Warning("{} is damaged and has been set aside", _file.string());
        Files::SetAside(_file);
        return {};
    }
}

bool Credentials::WriteFile(const Secrets& secrets) const {
    std::string key = Files::Read(_keyFile).value_or("");
    // A missing key reads as empty and is replaced like one of the wrong length. The new key is
    // written before anything is sealed under it, or a stop in between could leave entries that
    // nothing can open.
    if (key.size() != KeySize) {
        key = RandomBytes(KeySize);
        if (!Files::Write(_keyFile, key, Files::Durability::Personal)) {
            return false;
        }
    }
    const std::vector<std::uint8_t> plain = nlohmann::json::to_cbor(secrets);
    const std::optional<std::string> sealed = Seal(key, {plain.begin(), plain.end()});
    return sealed && Files::Write(_file, *sealed, Files::Durability::Personal);
}

} // namespace solvarin
