// The settings that several views show at once, and that change everywhere together.
import { useLayoutEffect, useState } from "preact/hooks";
import { type HeaderColourId, headerColours } from "./headerColours.ts";
import { readStored, writeStored } from "./storage.ts";

interface Setting<Value> {
  key: string;
  /** Gives the default for anything that is not allowed, and for null. */
  read: (stored: string | null) => Value;
  write: (value: Value) => string;
  followsOtherWindows?: boolean;
}

export function createStore<Value>({ key, read, write, followsOtherWindows = true }: Setting<Value>) {
  let current = read(readStored(key));
  const subscribers = new Set<(value: Value) => void>();

  function publish(value: Value) {
    current = value;
    for (const subscriber of subscribers) subscriber(value);
  }

  function onStorage(event: StorageEvent) {
    if (event.key === key) publish(read(event.newValue));
  }

  function set(value: Value) {
    writeStored(key, write(value));
    publish(value);
  }

  function useValue(): Value {
    const [value, setValue] = useState(current);
    useLayoutEffect(() => {
      subscribers.add(setValue);
      setValue(current);
      if (followsOtherWindows) addEventListener("storage", onStorage);
      return () => {
        subscribers.delete(setValue);
        if (subscribers.size === 0) removeEventListener("storage", onStorage);
      };
    }, []);
    return value;
  }

  /** For what lives outside the views; gives the unsubscribe. */
  function subscribe(subscriber: (value: Value) => void): () => void {
    subscribers.add(subscriber);
    return () => subscribers.delete(subscriber);
  }

  return { get: () => current, set, useValue, subscribe };
}

const switchStore = (key: string, on: string, off: string) =>
  createStore({ key, read: (stored) => stored === on, write: (value) => (value ? on : off) });

export const { useValue: useDarkMode, set: setDarkMode } = switchStore("korvi.clean.dark", "on", "off");
export const { useValue: useHomeList, set: setHomeList } = switchStore("korvi.home", "list", "icons");
export const { useValue: useHeaderIcons, set: setHeaderIcons } = switchStore("korvi.header", "icons", "cards");

export const { useValue: useHeaderColour, set: setHeaderColour } = createStore<HeaderColourId>({
  key: "korvi.clean.head",
  read: (stored) => headerColours.find(({ id }) => id === stored)?.id ?? "white",
  write: (id) => id,
});

const usageShown = createStore({
  key: "korvi.usageShown",
  read: (stored) => stored !== "left",
  write: (used) => (used ? "used" : "left"),
  followsOtherWindows: false,
});

/** True for what is used, false for what is left. */
export function useUsageShown(): [used: boolean, toggle: () => void] {
  return [usageShown.useValue(), () => usageShown.set(!usageShown.get())];
}
