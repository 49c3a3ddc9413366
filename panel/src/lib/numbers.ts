// Counts and sizes, in the panel's words.

/** `value`, kept between `low` and `high`; `low` wins when they cross, as in a window too small for its margins. */
export const clamp = (value: number, low: number, high: number) => Math.max(low, Math.min(high, value));

export function countText(count: number): string {
  if (!Number.isFinite(count) || count < 0) return "0";
  if (count >= 1e6) return `${(count / 1e6).toFixed(count < 1e7 ? 1 : 0)}M`;
  return count >= 1e3 ? `${Math.round(count / 1e3)}k` : String(count);
}

const sizeIn = (kilo: number) => (bytes: unknown) => {
  if (typeof bytes !== "number" || !(bytes > 0)) return null;
  const gigabytes = bytes / kilo ** 3;
  if (gigabytes >= 1) return `${gigabytes.toFixed(gigabytes < 10 ? 1 : 0)} GB`;
  return `${Math.max(1, Math.round(bytes / kilo ** 2))} MB`;
};

export const sizeText = sizeIn(1000);
export const memorySizeText = sizeIn(1024);

export const megabytes = (bytes: number) => `${(bytes / 1024 ** 2).toFixed(1)} MB`;

/** Rejects when the key is not URL-safe Base64. */
export async function keyFingerprint(key: string): Promise<string> {
  const bytes = Uint8Array.from(atob(key.replaceAll("-", "+").replaceAll("_", "/")), (byte) => byte.charCodeAt(0));
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes), 0, 16);
  const digits = Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
  return digits.replace(/.{4}(?=.)/g, "$& ");
}
