// A list of short-lived effects that may remove themselves (or others) while
// the list is being walked: removal during a walk only marks the element, and
// the walk's end sweeps it away, so no walk ever meets a dangling element.
// Swept elements and their list nodes are kept for reuse, so a steady stream
// of effects allocates nothing once the pool has grown to its peak.
#pragma once
#include <list>
#include <memory>
#include <type_traits>
#include <typeinfo>

template <class T>
class ParticleList {
public:
    T* add(std::unique_ptr<T> element) {
        Entry& e = newEntry();
        e.element = std::move(element);
        return e.element.get();
    }

    // A fresh element of type T, from the pool when it holds one.
    T* make() {
        Entry& e = newEntry();
        if (reusable(e.element.get()))
            *e.element = T{};
        else
            e.element = std::make_unique<T>();
        return e.element.get();
    }

    void remove(const T* element) {
        // The element a walk is visiting is the usual case: no search.
        if (walking_ && current_ != items_.end() && current_->element.get() == element) {
            if (!current_->removed) mark(*current_);
            return;
        }
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->element.get() != element || it->removed) continue;
            if (walking_)
                mark(*it);
            else
                drop(it);
            return;
        }
    }

    void clear() {
        live_ = 0;
        if (!walking_) {
            spare_.splice(spare_.end(), items_);
            return;
        }
        for (Entry& e : items_) e.removed = true;
        swept_ = true;
    }

    // Visits every live element in order, those appended during the walk too.
    template <class F>
    void walk(F&& visit) {
        ++walking_;
        auto outer = current_;
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            current_ = it;
            if (!it->removed) visit(*it->element);
        }
        current_ = outer;
        if (--walking_ == 0 && swept_) {
            for (auto it = items_.begin(); it != items_.end();) {
                auto next = std::next(it);
                if (it->removed) spare_.splice(spare_.end(), items_, it);
                it = next;
            }
            swept_ = false;
            current_ = items_.end();
        }
    }

    // Visits every live element in order, only reading them.
    template <class F>
    void look(F&& see) const {
        for (const Entry& e : items_)
            if (!e.removed) see(static_cast<const T&>(*e.element));
    }

    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

private:
    struct Entry {
        std::unique_ptr<T> element;
        bool removed = false;
    };

    Entry& newEntry() {
        ++live_;
        if (spare_.empty()) {
            items_.emplace_back();
        } else {
            items_.splice(items_.end(), spare_, spare_.begin());
        }
        items_.back().removed = false;
        return items_.back();
    }

    // Lists of a base type may hold derived elements; only a plain T is reset in place.
    static bool reusable(const T* element) {
        if (!element) return false;
        if constexpr (std::is_polymorphic_v<T>) return typeid(*element) == typeid(T);
        return true;
    }

    void mark(Entry& e) {
        e.removed = true;
        swept_ = true;
        --live_;
    }

    void drop(typename std::list<Entry>::iterator it) {
        --live_;
        spare_.splice(spare_.end(), items_, it);
    }

    std::list<Entry> items_, spare_;
    typename std::list<Entry>::iterator current_ = items_.end();
    size_t live_ = 0;
    int walking_ = 0;
    bool swept_ = false;
};
