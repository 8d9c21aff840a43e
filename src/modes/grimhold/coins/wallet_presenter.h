/*
 * Splits one wallet into narrow roles, so that a payer, a reader and a shop each see just what
 * they need. WalletPresenter fills all of them from a single count, and a shop asks CanBuy before
 * it calls Remove.
 */
#pragma once

#include "engine/core/component.h"
#include "shell/progress/grimhold_data.h"

namespace tarvelo::grimhold {

class IWalletView {
public:
    virtual ~IWalletView() = default;
    virtual void OnUpdated(int count) = 0;
};

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual void Add(int value) = 0;
};

class ICoinsCount {
public:
    virtual ~ICoinsCount() = default;
    virtual int Count() const = 0;
};

class IShopEventHandler {
public:
    virtual ~IShopEventHandler() = default;
    virtual bool CanBuy(int price) const = 0;
    virtual void Remove(int price) = 0;
};

/// The mode's own coins, kept in its record.
class WalletPresenter : public engine::Component, public IWallet, public ICoinsCount, public IShopEventHandler {
public:
    void Construct(shell::WalletData& data, IWalletView& walletView);

    int Count() const override { return _count; }
    void Add(int value) override;
    // A price equal to the count can be paid: 50 coins cover a price of 50 and leave 0.
    bool CanBuy(int price) const override { return _count >= price; }
    void Remove(int price) override;

private:
    void Show();

    // Both pointers are borrowed and null until Construct; Show skips whichever is null.
    IWalletView* _walletView = nullptr;
    shell::WalletData* _data = nullptr;
    // The working copy. Show writes it over the record, so a value put straight into the record
    // after Construct is lost at the next change.
    int _count = 0;
};

}  // namespace tarvelo::grimhold
