// The person's panel settings. Storage that fails gives the defaults, and forgets what it is told.

export function readStored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // The setting still holds until the program ends.
  }
}
