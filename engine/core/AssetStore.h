#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Named assets of any kind (sprites, clips, animation controllers), each loaded once on
/// first use by the loader its module registered, and kept for the engine's life.
class AssetStore {
public:
    template <class T>
    using Loader = std::function<std::unique_ptr<T>(const std::string& name, std::string& error)>;

    template <class T>
    void RegisterLoader(Loader<T> loader) {
        Entry& e = entries_[std::type_index(typeid(T))];
        e.load = [loader = std::move(loader)](const std::string& name,
                                              std::string& error) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(loader(name, error));
        };
    }
    template <class T>
    bool HasLoader() const {
        return entries_.count(std::type_index(typeid(T))) != 0;
    }
    /// The asset named `name`, loading it on first use; null (with `error` set) when there is
    /// no loader for T or the loader failed.
    template <class T>
    const T* Load(const std::string& name, std::string* error = nullptr) {
        auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end()) {
            if (error) *error = "no loader for this kind of asset";
            return nullptr;
        }
        Entry& e = it->second;
        if (auto c = e.cache.find(name); c != e.cache.end()) return static_cast<const T*>(c->second.get());
        // Asset names become file names inside the assets folder; none may lead out of it.
        if (!SafeName(name)) {
            if (error)
                *error = "bad asset name \"" + Shown(name) +
                         "\" (no \"..\", no leading \"/\", no control characters)";
            return nullptr;
        }
        if (!e.load) {  // a kind whose assets were only ever added in code
            if (error) *error = "asset \"" + name + "\" not found (no loader for this kind of asset)";
            return nullptr;
        }
        std::string why;
        std::shared_ptr<void> asset = e.load(name, why);
        if (!asset) {
            if (error) *error = why.empty() ? "asset \"" + name + "\" not found" : why;
            return nullptr;
        }
        const T* result = static_cast<const T*>(asset.get());
        e.cache.emplace(name, std::move(asset));
        return result;
    }
    /// Adds an asset made in code (tests, generated placeholders).
    template <class T>
    const T* Add(const std::string& name, std::unique_ptr<T> asset) {
        Entry& e = entries_[std::type_index(typeid(T))];
        const T* result = asset.get();
        e.cache[name] = std::shared_ptr<T>(std::move(asset));
        return result;
    }

    /// A name that stays inside the assets folder: not empty, not absolute, no ".." part, and
    /// no control character (a "\u0000" would cut the file name short to the folder itself).
    static bool SafeName(const std::string& name) {
        if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
        for (char c : name)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        size_t start = 0;
        while (start <= name.size()) {
            size_t end = name.find_first_of("/\\", start);
            if (end == std::string::npos) end = name.size();
            if (name.compare(start, end - start, "..") == 0) return false;
            start = end + 1;
        }
        return true;
    }

    /// `name` as a message shows it: control characters written as \u00XX.
    static std::string Shown(const std::string& name) {
        static const char kHex[] = "0123456789abcdef";
        std::string out;
        for (char c : name) {
            auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u == 0x7f) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    struct Entry {
        std::function<std::shared_ptr<void>(const std::string&, std::string&)> load;
        std::unordered_map<std::string, std::shared_ptr<void>> cache;
    };
    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace engine
