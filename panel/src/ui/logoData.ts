// The drawings behind the logos: a file of the panel's own (panel/logoFile.ts), fetched once, as the panel starts.
import address from "virtual:logo-file";

let drawings: Readonly<Record<string, unknown>> | null = null;
let loading: Promise<void> | undefined;

/** Settles once the drawings are here, or could not be read: what has no drawing then gets a letter. */
export function loadLogos(): Promise<void> {
  loading ??= fetch(address)
    .then((answer) => (answer.ok ? answer.json() : Promise.reject(answer.status)))
    .then(
      (read: unknown) => {
        drawings = typeof read === "object" && read !== null ? (read as Record<string, unknown>) : {};
      },
      (error) => {
        drawings = {};
        console.error("[korvi] the logos did not load", error);
      },
    );
  return loading;
}

export const logosLoaded = () => drawings !== null;

/** A drawing by its name in the file, once the file is here. */
export function drawingNamed(name: string): string | undefined {
  const drawing = drawings && Object.hasOwn(drawings, name) ? drawings[name] : undefined;
  return typeof drawing === "string" ? drawing : undefined;
}
