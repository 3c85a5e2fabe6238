//! A parameter reaches the marked field through a list and a named type.
#[derive(KestrionAvroDecode)]
pub struct Page {
    pub title: String,
    #[kestrion_formatted_text]
    pub body: String,
}

#[derive(KestrionAvroDecode)]
pub struct Book {
    pub pages: Vec<Page>,
    pub next: Option<Box<Book>>,
}

pub fn publish(book: Book) {}
