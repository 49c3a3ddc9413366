// A folder, with the mark of its kind on the front.
import "./FolderArt.css";

const marks = {
  home: "M25 31l7-6 7 6v7H25z",
  desktop: "M24 25h16v10H24zM29 39h6",
  documents: "M27 24h7l4 4v11H27zM30 31h5M30 35h5",
  downloads: "M32 24v11M27 30l5 5 5-5M26 39h12",
};

export function FolderArt({ kind }: { kind?: keyof typeof marks | null }) {
  return (
    <svg class="folder-art" viewBox="0 0 64 48" width="64" height="48" aria-hidden="true">
      <path class="folder-art-back" d="M3 8a5 5 0 0 1 5-5h13q2 0 3.5 1.5L28 8h28a5 5 0 0 1 5 5v25H3z" />
      <rect class="folder-art-front" x="2" y="14" width="60" height="33" rx="5" />
      {kind && <path class="folder-art-mark" d={marks[kind]} />}
    </svg>
  );
}
