// The store's catalogue of apps that can be paired.

export interface Listing {
  id: string;
  name: string;
  blurb?: string;
  tagline?: string;
  about?: string;
  /** Where the app is got, or its pairing starts. */
  url?: string;
  /** Opens the app once it is paired. */
  openUrl?: string;
  /** Other hosts that serve the app. */
  sites?: string[];
  category?: string;
  kind?: string;
  developer?: string;
  price?: string;
  version?: string;
  news?: string;
  updated?: string;
  runtimes?: string[];
  featured?: boolean;
  collection?: boolean | string;
  icon?: string;
  inUse?: string;
  shots?: string[];
  previews?: string[];
}

export interface StoreSection {
  id: string;
  kind: "cards" | "shelf" | "all";
  title: string;
  subtitle?: string;
  listingIds?: string[];
}

export interface StoreListings {
  listings?: Listing[];
  sections?: StoreSection[];
}
