#pragma once

#include "model/RefData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hq {

// An owning list of reference records in the order they were registered, with
// an index to the first record of each key, so find-or-add stays fast on big reports.
template <class T, class Key> class TRefList {
public:
    T* Find(const Key& key) const {
        auto it = first_.find(key);
        return it == first_.end() ? nullptr : it->second;
    }

    T* Add(std::unique_ptr<T> record) {
        T* raw = record.get();
        first_.try_emplace(KeyOf(*raw), raw);
        records_.push_back(std::move(record));
        return raw;
    }

    // Removes a record without destroying it; null when it is not in this list.
    std::unique_ptr<T> Take(const T* record) {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (it->get() != record) continue;
            std::unique_ptr<T> taken = std::move(*it);
            records_.erase(it);
            Reindex();
            return taken;
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<T>> TakeAll() {
        first_.clear();
        return std::exchange(records_, {});
    }

    // Puts the given records of the list first, in their order, the others after them in
    // theirs: as if they had been added before the others.
    void MoveToFront(const std::vector<const T*>& first) {
        std::vector<std::unique_ptr<T>> reordered;
        reordered.reserve(records_.size());
        for (const T* f : first)
            for (auto& r : records_)
                if (r && r.get() == f) reordered.push_back(std::move(r));
        for (auto& r : records_)
            if (r) reordered.push_back(std::move(r));
        records_ = std::move(reordered);
        Reindex();
    }

    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    T* operator[](size_t i) const { return records_[i].get(); }

    class const_iterator {
    public:
        explicit const_iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it)
            : it_(it) {}
        T* operator*() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator it_;
    };
    const_iterator begin() const { return const_iterator(records_.begin()); }
    const_iterator end() const { return const_iterator(records_.end()); }

private:
    static Key KeyOf(const T& record);
    void Reindex() {
        first_.clear();
        for (auto& r : records_)
            first_.try_emplace(KeyOf(*r), r.get());
    }

    struct Hash {
        size_t operator()(const std::string& s) const { return std::hash<std::string>()(s); }
        size_t operator()(const std::pair<std::string, int>& k) const {
            return std::hash<std::string>()(k.first) * 31 + std::hash<int>()(k.second);
        }
    };

    std::vector<std::unique_ptr<T>> records_;
    std::unordered_map<Key, T*, Hash> first_;
};

using TSkillKey = std::pair<std::string, int>;

template <> inline std::string TRefList<TItemData, std::string>::KeyOf(const TItemData& r) {
    return r.Code;
}
template <> inline TSkillKey TRefList<TSkillData, TSkillKey>::KeyOf(const TSkillData& r) {
    return {r.Code, r.Level};
}
template <> inline std::string TRefList<TStructData, std::string>::KeyOf(const TStructData& r) {
    return r.Name;
}
template <> inline std::string TRefList<TTerrainData, std::string>::KeyOf(const TTerrainData& r) {
    return r.Name;
}
template <> inline std::string TRefList<TWeatherData, std::string>::KeyOf(const TWeatherData& r) {
    return r.Name;
}

using TItemDataStore = TRefList<TItemData, std::string>;
// Skills also keep, per code, the latest record and the latest one of a level other
// than that record's: a new level then finds what is known of its other levels without
// a scan of every skill, which made loading a game's data quadratic.
class TSkillDataStore : public TRefList<TSkillData, TSkillKey> {
    using Base = TRefList<TSkillData, TSkillKey>;

public:
    TSkillData* Add(std::unique_ptr<TSkillData> record) {
        TSkillData* raw = Base::Add(std::move(record));
        Note(raw);
        return raw;
    }

    std::unique_ptr<TSkillData> Take(const TSkillData* record) {
        std::unique_ptr<TSkillData> taken = Base::Take(record);
        if (taken) {
            latest_.clear();
            for (TSkillData* s : *this)
                Note(s);
        }
        return taken;
    }

    std::vector<std::unique_ptr<TSkillData>> TakeAll() {
        latest_.clear();
        return Base::TakeAll();
    }

    // The last record added of code whose level is not level; null when there is none.
    TSkillData* LatestOtherLevel(const std::string& code, int level) const {
        auto it = latest_.find(code);
        if (it == latest_.end()) return nullptr;
        return it->second.Last->Level != level ? it->second.Last : it->second.Other;
    }

private:
    struct TLatest {
        TSkillData* Last = nullptr;
        TSkillData* Other = nullptr; // the last one whose level differs from Last's
    };

    void Note(TSkillData* s) {
        TLatest& l = latest_[s->Code];
        if (l.Last && l.Last->Level != s->Level) l.Other = l.Last;
        l.Last = s;
    }

    std::unordered_map<std::string, TLatest> latest_;
};
using TStructDataStore = TRefList<TStructData, std::string>;
using TTerrainDataStore = TRefList<TTerrainData, std::string>;
using TWeatherDataStore = TRefList<TWeatherData, std::string>;

} // namespace hq
