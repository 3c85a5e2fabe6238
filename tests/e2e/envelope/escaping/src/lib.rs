//! Café "Météo" \ station
//!
//! A	tab, a backslash \ and a slash / in the description.

pub struct NotExported;
