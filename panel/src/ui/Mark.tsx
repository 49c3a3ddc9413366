// The crescent and its arc, in the text colour.
export function Mark({ size }: { size: number }) {
  return (
    <svg viewBox="105 162 420 420" width={size} height={size} aria-hidden="true">
      <path d="M397.4 256.1A158 158 0 1 0 397.4 487.9A116 116 0 0 1 397.4 256.1Z" fill="currentColor" />
      <path
        d="M431.6 274.9A110 110 0 0 1 431.6 469.1"
        fill="none"
        stroke="currentColor"
        stroke-width="17"
        stroke-linecap="round"
      />
    </svg>
  );
}
