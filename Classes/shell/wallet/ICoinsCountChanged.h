/*
 * Lets the wallet report its coin count to observers.
 */
#pragma once

class Wallet;

class ICoinsCountChanged {
 public:
  virtual void OnCoinsCountChanged(Wallet* wallet, const int& count) = 0;

 protected:
  /* Not virtual: observers cannot be deleted through this interface. */
  ~ICoinsCountChanged() = default;
};
