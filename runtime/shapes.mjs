// Tests for JSON from outside. One value of the wrong type would make the program drop a whole answer.

/** @typedef {(value: unknown) => boolean} Shape */

/** @type {(value: unknown) => value is string} */
export const isText = (value) => typeof value === "string";

/**
 * @param {unknown} value
 * @returns {value is Record<string, unknown>}
 */
export const isObject = (value) => typeof value === "object" && value !== null && !Array.isArray(value);

/**
 * @param {unknown} value
 * @returns {value is number}
 */
export const isCount = (value) => Number.isSafeInteger(value) && Number(value) >= 0;

/** @type {(shape: Shape) => Shape} */
export const listOf = (shape) => (value) => Array.isArray(value) && value.every(shape);

/** @type {(shape: Shape) => Shape} */
export const mapOf = (shape) => (value) => isObject(value) && Object.values(value).every(shape);

/** @param {unknown} value */
export const textOrNull = (value) => (isText(value) && value !== "" ? value : null);

/**
 * The members of a JSON object; none when the text is anything else.
 * @param {string} text
 */
export function membersOf(text) {
  try {
    const value = JSON.parse(text);
    return isObject(value) ? value : {};
  } catch {
    return {};
  }
}
